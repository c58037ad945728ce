/*
 * Adds what joins the balls: snow, bosses, drops, saucers and time bombs. The functions settle how
 * many there are and, where it applies, how many hits they take, scaled to the draft. Drops,
 * saucers and bombs also get a number to start with, apart from their total.
 */
#include <algorithm>

#include "stages/ingredient_kinds.h"

namespace dw::ingredient {
namespace {

using DataMaster::colorCount;

constexpr int largestNumberShown = 99;

// Answers how many start in the well.
int AddSaucers(Draft& draft, GroupCounts& counts, std::array<int, 2>& hps, float allHitPoints) {
  const int total = draft.Between(3, 6);
  const int strongCount = draft.Chance(40) ? total / 3 : 0;
  const std::vector<int> colors = draft.Colors();
  Draft::Deal(counts, colors, total - strongCount);
  Draft::Deal(std::span(counts).last(colorCount), {colors.rbegin(), colors.rend()}, strongCount);
  // A strong saucer has twice the hit points, so it counts twice in the division: with 4 plain and
  // 2 strong ones, 42 / 8 gives 5.25 before scaling.
  hps[0] = draft.ScaledByFlow(allHitPoints / static_cast<float>(total + strongCount), 3, 45);
  if (strongCount > 0) hps[1] = 2 * hps[0];
  return std::min(total, draft.Between(3, 4));
}

}  // namespace

void Snow(Draft& draft) {
  draft.Shape(SectorKind::Snow);
  draft.info.snowBallCount = draft.Between(2, 4);
}

void Boss(Draft& draft, char kind, char shield) {
  const bool hasShield = shield != '0';
  const int hitPoints =
      draft.ScaledByFlow(kind == 'A' && !hasShield ? 38 : 30, 8, 4 * largestNumberShown);
  // Rounded up, so that no boss gets more than 99 hit points: 99 need one boss and 100 need two.
  // It also keeps the count above 0 for the division below when there are fewer than 15 hit
  // points.
  const int fewest = (hitPoints + largestNumberShown - 1) / largestNumberShown;
  StageInfo& info = draft.info;
  info.bossCount = std::max(fewest, std::min(draft.Between(1, hasShield ? 2 : 3), hitPoints / 15));
  info.bossHp = hitPoints / info.bossCount;
  info.bossType = kind;
  info.bossSpecialType = shield;
}

void Drops(Draft& draft) {
  draft.info.dropGoal = draft.ScaledByFlow(3.5f, 2, 9);
  draft.info.dropStart = std::min(draft.info.dropGoal, 3);
}

void BigDrops(Draft& draft) {
  constexpr int patterns[] = {111111111, 121212121, 122122122, 211211211};
  draft.info.dropType = patterns[draft.rand.Next(std::ssize(patterns))];
  draft.info.dropGoal = draft.ScaledByFlow(3, 2, 9);
  draft.info.dropStart = std::min(draft.info.dropGoal, 3);
}

void BoxedDrops(Draft& draft) {
  const int total = draft.ScaledByFlow(3, 2, 9);
  draft.info.dropGoal = draft.Chance(50) ? std::min(total / 2, 1) : 0;
  draft.info.dropCoverGoal = total - draft.info.dropGoal;
  // Together with dropGoal this is never more than three: of 3 drops with 1 unboxed, the other 2
  // start at once.
  draft.info.dropCoverStart = std::min(draft.info.dropCoverGoal, 3 - draft.info.dropGoal);
}

void Saucers(Draft& draft) {
  draft.HighShape(SectorKind::UFO);
  draft.info.ufoStart = AddSaucers(draft, draft.info.ufoGoals, draft.info.ufoHps, 42);
}

void BoxedSaucers(Draft& draft) {
  draft.HighShape(SectorKind::UFOCover);
  draft.info.ufoCoverStart = AddSaucers(draft, draft.info.ufoCover, draft.info.ufoCoverHps, 20);
}

// Each third of the bombs has a shorter fuse than the one before.
void TimeBombs(Draft& draft) {
  StageInfo& info = draft.info;
  const int total = draft.ScaledByFlow(11, 3, 30);
  const int fuse = draft.Between(12, 16) + (draft.ColorCount() == colorCount ? 4 : 0);
  const int ticksPerMove = draft.IsTimed() ? 3 : 1;
  for (int group = 0; group < 3; ++group) {
    draft.HighShape(static_cast<SectorKind>(Index(SectorKind::TimeBomb1) + group));
    // The three shares add up to the total: 11 bombs split into 4, 4 and 3. Each group writes to
    // its own run of colours.
    Draft::Deal(std::span(info.timeBombCounts).subspan(group * colorCount), draft.Colors(),
                (total + 2 - group) / 3);
    // A fuse of 14 gives 14, 13 and 12 ticks, or 42, 39 and 36 against the clock.
    info.timeBombHps[group] = (fuse - group) * ticksPerMove;
  }
  info.timeBombStart = draft.Between(2, 3);
  info.timeBombGoal = total;
}

}  // namespace dw::ingredient

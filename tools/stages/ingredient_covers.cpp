/*
 * Turns part of the well's balls into boxes, bats, ghosts, jelly, webs, ice, frogs or jails. Each
 * public function marks the sectors through Shape or HighShape, scales an amount to the draft,
 * splits it by strength or colour and writes the counts into draft.info. Where a goal counts
 * pieces, it is taken from the counts just dealt, and only if the draft is a goal. The random
 * draws share draft.rand, so adding or moving one changes what the later ones give.
 */
#include <algorithm>

#include "stages/ingredient_kinds.h"

namespace dw::ingredient {
namespace {

using DataMaster::colorCount;

// A larger size brings more pieces, and stronger ones.
float Strength(Draft& draft) {
  // With a size and flow of 1 this gives 0.5 to 1.0, and doubling the size adds 1.2.
  return draft.size * draft.Flow() * 1.2f - draft.rand.Range(0.2f, 0.7f);
}

// Among five colours the last piece or two can lie out of reach for a whole game, so the goal
// leaves them out.
int GoalFor(const Draft& draft, int pieces) {
  if (!draft.isGoal) return 0;
  // The division rounds down: of 3 pieces none is left out, of 4 to 9 one, of 10 to 15 two.
  return draft.ColorCount() == colorCount ? pieces - (pieces + 2) / 6 : pieces;
}

void AddBlocks(Draft& draft, SectorKind sector, LevelCounts& counts, int& goal) {
  draft.Shape(sector);
  counts =
      Draft::Levels(draft.ScaledByFlow(draft.rand.Range(11, 14), 3, draft.room), Strength(draft));
  goal = GoalFor(draft, Sum(counts));
}

void AddColorBlocks(Draft& draft, SectorKind sector, PerColor<LevelCounts>& counts) {
  draft.Shape(sector);
  PerColor<int> totals{};
  // Colours that are not drawn keep a total of 0. The split by strength comes after the deal, so
  // each colour gets its own mix of levels.
  Draft::Deal(totals, draft.Colors(draft.Between(2, 3)), draft.ScaledByFlow(7, 3, draft.room));
  const float strength = Strength(draft) - 0.5f;
  for (int color = 0; color < colorCount; ++color) {
    counts[color] = Draft::Levels(totals[color], strength);
  }
}

// Splits `total` covers into those of one layer and those of two.
std::array<int, 2> Layers(Draft& draft, int total) {
  // Only the first level is read, and whatever lies above it gets two layers, so the parts add up
  // to `total`. Of 9 covers with 6 at the first level, 3 get two.
  const int single = Draft::Levels(total, Strength(draft) - 0.3f)[0];
  return {single, total - single};
}

void AddJails(Draft& draft, GroupCounts& counts, std::array<int, 2>& locks, int total) {
  const std::vector<int> colors = draft.Colors();
  // A third is rounded down: of 7 jails 2 are strong, and of 2 none is, whatever the draw.
  const int strongCount = draft.Chance(50) ? total / 3 : 0;
  const int ease = colorCount - draft.ColorCount();
  Draft::Deal(counts, colors, total - strongCount);
  // The strong jails go to the last group of colours, in reverse order, so they start from the
  // colour where the others end.
  Draft::Deal(std::span(counts).last(colorCount), {colors.rbegin(), colors.rend()}, strongCount);
  locks[0] = 2 + ease + draft.ScaledByFlow(1.9f, 2, 6);
  if (strongCount > 0) locks[1] = locks[0] + 2;
}

}  // namespace

void Chests(Draft& draft) {
  AddBlocks(draft, SectorKind::Box, draft.info.rockCounts, draft.info.rockGoal);
}

void Bats(Draft& draft) {
  AddBlocks(draft, SectorKind::Bat, draft.info.batCounts, draft.info.batGoal);
}

void Ghosts(Draft& draft) {
  AddBlocks(draft, SectorKind::Ghost, draft.info.ghostCounts, draft.info.ghostGoal);
}

void ColorBoxes(Draft& draft) {
  AddColorBlocks(draft, SectorKind::ColorBox, draft.info.colorBox);
  for (int color = 0; draft.isGoal && color < colorCount; ++color) {
    draft.info.colorBoxGoals[color] = Sum(draft.info.colorBox[color]);
  }
}

void ColorBats(Draft& draft) { AddColorBlocks(draft, SectorKind::ColorBat, draft.info.colorBat); }

void ColorGhosts(Draft& draft) {
  AddColorBlocks(draft, SectorKind::ColorGhost, draft.info.colorGhost);
}

void Jelly(Draft& draft) {
  draft.Shape(SectorKind::Jelly);
  const std::vector<int> colors = draft.Colors();
  const auto [single, twofold] = Layers(draft, draft.ScaledByFlow(12, 4, draft.room));
  GroupCounts& counts = draft.info.jellyCounts;
  Draft::Deal(counts, colors, single);
  Draft::Deal(std::span(counts).last(colorCount), {colors.rbegin(), colors.rend()}, twofold);
  draft.info.jellyGoal = GoalFor(draft, Sum(counts));
}

// Webs hang still, and too many of them would dam the well.
void Webs(Draft& draft) {
  draft.Shape(SectorKind::Web);
  draft.info.webCounts = Layers(draft, draft.ScaledByFlow(9, 3, std::min(draft.room, 11)));
  draft.info.webGoal = GoalFor(draft, Sum(draft.info.webCounts));
}

void Ice(Draft& draft) {
  draft.Shape(SectorKind::Ice1);
  auto& masks = draft.info.blockSectors;
  // The three kinds of ice share the same sectors, so this copy has to follow Shape.
  masks[Index(SectorKind::Ice2)] = masks[Index(SectorKind::Ice3)] = masks[Index(SectorKind::Ice1)];
  draft.info.iceCounts =
      Draft::Levels(draft.ScaledByFlow(8.5f, 3, draft.room), Strength(draft) - 0.25f);
  draft.info.iceGoal = draft.isGoal;
}

// The quick kinds lead a troop of slow ones.
void Frogs(Draft& draft, int speed) {
  draft.Shape(SectorKind::Water1);
  const int total = draft.ScaledByFlow(
      (draft.ColorCount() == colorCount ? 8.0f : 11.0f) - static_cast<float>(speed), 3, draft.room);
  if (speed > 0) {
    draft.HighShape(static_cast<SectorKind>(Index(SectorKind::Water1) + speed));
    draft.info.frogCounts[speed] = total / (speed + 1);
  }
  // The slow ones make up the rest: of 9 at speed 2, 3 are quick and 6 slow. The sum is read
  // before entry 0 is written, so that entry must still be 0.
  draft.info.frogCounts[0] = total - Sum(draft.info.frogCounts);
  draft.info.frogGoal = draft.isGoal;
}

void Jails(Draft& draft) {
  draft.Shape(SectorKind::Jail);
  AddJails(draft, draft.info.jailCounts, draft.info.jailHps, draft.ScaledByFlow(4.5f, 2, 9));
}

void BoxedJails(Draft& draft) {
  draft.HighShape(SectorKind::JailCover);
  AddJails(draft, draft.info.jailCover, draft.info.jailCoverHps, draft.Scaled(4.5f, 2, 7));
}

}  // namespace dw::ingredient

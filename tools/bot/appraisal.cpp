/*
 * Estimates what a move is worth to the open goals, in a common unit, so that chains and blasts
 * can be compared. The constructor surveys the well once: it counts colours, collects targets,
 * totals the value of the whole well and sets a price on colours worth saving. Chain and Blast
 * build on that survey, so it must be finished before they are called. Small functions price a
 * single piece, and the two add to that the cleared colours, points, bombs and boss damage.
 */
#include "bot/appraisal.h"

#include "board/well.h"

namespace dw {
namespace {

using enum DataMaster::GoalType;

// Worths, in wanted balls.
constexpr float anyBall = 0.1f;
constexpr float clutter = 0.7f;  // A hit on an obstacle that no goal asks for.
constexpr float hit = 4;         // A hit on one that a goal does ask for.
constexpr float saucerPoint = 1.5f;
constexpr float bossPoint = 3;
constexpr float rareHit = 12;    // A lock opened, a box lifted.
constexpr float rareChain = 35;  // A chain of just the length that is asked for.
// Large enough to outweigh a rareChain won by the same move.
constexpr float stranding = -60;
constexpr float pointsPerBall = 30;

// By bomb size: the share of the well that it reaches, and its damage to a boss.
constexpr std::array blastShares{0.17f, 0.3f, 0.42f, 1.0f};
constexpr std::array bossDamages{3, 5, 10, 20};
constexpr int blastSaucerDamage = 3;

}  // namespace

Appraisal::Appraisal(const Well& well, const BallList& pieces) : well(well), pieces(pieces) {
  for (Ball* piece : pieces) {
    if (piece->IsColorBall()) ++colorCounts[Index(piece->BallType())];
    const float worth = Blasted(*piece);
    wholeWell += worth;
    // Pieces worth only clutter stay out, so the targets are those that matter to a goal.
    if (worth >= hit) targets.push_back(piece);
  }
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    // Each colour is valued as if it were cleared completely, so one that must vanish earns its
    // bonus here and not the stranding penalty. This needs the final colorCounts, hence the
    // separate loop.
    PerColor<int> all{};
    all[color] = colorCounts[color];
    wholeWell += Colors(all);
  }
  wholeWell += Points(DataMaster::ballScore * Sum(colorCounts));
  ChooseSavedColors();
}

// A long chain comes from letting one colour pile up while the others are cleared.
void Appraisal::ChooseSavedColors() {
  bool needsLength = IsOpen(Over) || well.board.IsRankedByLink();
  for (int size = 0; size < DataMaster::bombTypeCount; ++size) {
    needsLength |= IsWantedSize(static_cast<BombType>(size));
  }
  // Chain charges this price for each ball of the most common colour. Three such balls bring 0.3
  // as balls but cost 3.6, so without other gains another colour is preferred.
  if (needsLength) thrift[std::ranges::max_element(colorCounts) - colorCounts.begin()] = 1.2f;
  for (const Ball* piece : targets) {
    const bool isJail = piece->BallType() == BallType::UFO && piece->lockCount > 0;
    if (!isJail) continue;
    float& cost = thrift[Index(piece->UFOType())];
    // Balls of a jailed saucer's colour are saved too, but max keeps the higher price if the
    // colour is already the piled-up one.
    cost = std::max(cost, 0.4f);
  }
}

bool Appraisal::IsOpen(GoalType goal) const { return !well.goals.IsClear(goal); }

// A closed goal still leaves the value of clutter, not 0.
float Appraisal::IfOpen(GoalType goal, float worth) const { return IsOpen(goal) ? worth : clutter; }

bool Appraisal::MustVanish(BallType color) const {
  return IsOpen(ClearAllStar) && well.goals.LeftCount(ClearAllStar, Index(color)) > 0;
}

float Appraisal::Cover(const Ball& ball) const {
  if (MustVanish(ball.BallType())) return hit;
  // Frogs spread, so they are worth a blow in any case.
  if (ball.isCoverFrog) return 1 + IfOpen(Frog, hit);
  return IfOpen(ball.isCoverWeb ? SpiderWeb : Jelly, hit);
}

float Appraisal::Block(const Ball& block) const {
  // The first kind that matches below decides the value, so the order of the tests matters.
  const float worth = block.Hp() == 0 ? hit + 1 : hit;
  if (block.isKeyColorBox) return IsOpen(GoldKey) ? worth + 1 : 0;
  if (block.isBreakableWall) return IsOpen(GoldKey) ? worth : IfOpen(Rock, worth);
  // While the Ice goal is open, hitting a snowball counts against the move.
  if (block.isSnowBall) return IsOpen(Ice) ? -1 : 0;
  if (block.isIceBall) return 1 + IfOpen(Ice, worth);
  if (block.isBatBox) return IfOpen(Bat, worth);
  if (block.isGhostBox) return IfOpen(Ghost, worth);
  if (!block.isColorBox) return IfOpen(Rock, worth);
  const bool isWanted = well.goals.LeftCount(ColorBox, Index(block.colorBoxType)) > 0;
  return isWanted ? IfOpen(ColorBox, worth + 2) : clutter;
}

float Appraisal::Saucer(const Ball& saucer, int damage) const {
  // Urgency grows as the count runs down: 60 left gives 12 + 1 = 13, but 5 left gives 12 + 12 =
  // 24.
  if (saucer.timeCount > 0) return rareHit + 60.0f / static_cast<float>(saucer.timeCount);
  // Locks count only if this damage opens them all; a partial hit is worth nothing.
  if (saucer.lockCount > 0) return damage >= saucer.lockCount ? IfOpen(Jail, rareHit) : 0;
  // Damage beyond what is left earns nothing. With damage 3 against an Hp of 2, the worth is 1.5 *
  // 2 = 3, plus 4 for finishing it.
  const float worth = saucerPoint * static_cast<float>(std::min(damage, saucer.Hp()));
  return IfOpen(UFO, damage >= saucer.Hp() ? worth + hit : worth);
}

float Appraisal::Boss(BombType size) const {
  const Ball* boss = well.board.bossBall;
  if (!boss || !IsOpen(GoalType::Boss)) return 0;
  // While the boss piece has Hp, only a bomb of its own size counts. After that the damage is
  // priced, up to the bossHp that remains.
  if (boss->Hp() > 0) return boss->BombType() == size ? rareChain : 0;
  return bossPoint * static_cast<float>(std::min(bossDamages[Index(size)], well.board.bossHp));
}

float Appraisal::Linked(const Ball& piece, int length, BallType color) const {
  if (piece.BallType() == BallType::UFO) return Saucer(piece, std::max(length, 1));
  if (!piece.isReaperBall) return piece.Hp() > 0 ? Cover(piece) : 0;
  // A reaper pays only if the chain is long enough and of the right colour.
  return length >= piece.reaperLockCount && piece.IsLockedIn(color) ? IfOpen(Reaper, rareHit) : 0;
}

float Appraisal::Brushed(const Ball& piece, const Ball& first) const {
  if (piece.BallType() == BallType::Boss) return piece.Hp() > 0 ? 0 : bossPoint;
  // A colour box is of use only to a chain whose first ball has its colour.
  return piece.isColorBox && piece.colorBoxType != first.BallType() ? 0 : Block(piece);
}

float Appraisal::Blasted(const Ball& piece) const {
  // More locks than matchSuccessCount are priced as merely worn down, with hit instead of rareHit.
  const auto wearDown = [](int locks) { return locks > DataMaster::matchSuccessCount; };
  if (piece.isCoverUfo) return IfOpen(UFO, rareHit);
  if (piece.isCoverJail) return IfOpen(Jail, rareHit);
  if (piece.isCoverDrop) return IfOpen(Drop, rareHit);
  if (piece.isReaperBall) return IfOpen(Reaper, wearDown(piece.reaperLockCount) ? hit : rareHit);
  // A smaller lockCount falls through to the type tests, where Saucer decides whether the blast
  // opens it.
  if (wearDown(piece.lockCount)) return IfOpen(Jail, hit);
  if (piece.BallType() == BallType::UFO) return Saucer(piece, blastSaucerDamage);
  if (piece.BallType() == BallType::Rock) return Block(piece);
  return piece.IsColorBall() && piece.Hp() > 0 ? Cover(piece) : 0;
}

float Appraisal::Room(const Ball& piece) const {
  constexpr float nearby = 1.7f;
  float worth = 0;
  for (const Ball* drop : well.board.seedBallList) {
    const Vec2 offset = drop->Pos() - piece.Pos();
    // Only drops at least 0.2 higher than the piece can gain from its going.
    if (offset.y < 0.2f) continue;
    // The column widens with distance. A drop 2 higher has a half-width of 1.15, so at 0.575 to
    // the side it adds half of hit, which is 2.
    const float columnHalfWidth = 0.95f + 0.1f * offset.y;
    worth += hit * std::max(1 - std::abs(offset.x) / columnHalfWidth, 0.0f);
  }
  const bool isNearTarget = std::ranges::any_of(
      targets, [&](const Ball* target) { return Distance(target->Pos(), piece.Pos()) < nearby; });
  return worth + (isNearTarget ? 0.3f : 0);
}

float Appraisal::Colors(const PerColor<int>& cleared) const {
  float worth = anyBall * static_cast<float>(Sum(cleared));
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    if (cleared[color] == 0) continue;
    if (MustVanish(static_cast<BallType>(color))) {
      // One or two left over can no longer be linked.
      const int left = colorCounts[color] - cleared[color];
      worth += static_cast<float>(cleared[color]);
      // Take 7 balls of a colour that must vanish: clearing all gives 0.7 + 7 + 35 = 42.7, but
      // clearing 5 leaves 2 and gives 0.5 + 5 - 60 = -54.5.
      if (left < DataMaster::matchSuccessCount) worth += left == 0 ? rareChain : stranding;
    } else if (IsOpen(Star)) {
      // Balls beyond the number still asked for add nothing more than anyBall.
      worth += static_cast<float>(std::min(cleared[color], well.goals.LeftCount(Star, color)));
    }
  }
  return worth;
}

float Appraisal::Points(int score) const {
  // Points matter for an open Score goal, or in a ranking that does not go by link length.
  const bool counts = IsOpen(Score) || (well.board.IsRanked() && !well.board.IsRankedByLink());
  return counts ? static_cast<float>(score) / pointsPerBall : 0;
}

bool Appraisal::IsWantedSize(BombType size) const {
  if (IsOpen(Special) && well.goals.LeftCount(Special, Index(size)) > 0) return true;
  const Ball* boss = well.board.bossBall;
  return boss && boss->Hp() > 0 && boss->BombType() == size;
}

float Appraisal::NewBomb(BombType size) const {
  // End means that the chain makes no bomb. It must leave here, before it is used as an index
  // below.
  if (size == BombType::End) return 0;
  const bool meetsGoal = IsOpen(Special) && well.goals.LeftCount(Special, Index(size)) > 0;
  // A bomb is worth its share of the whole well: with wholeWell at 100, the smallest brings 17.
  // The floor of 1 keeps a bomb attractive in a nearly empty well.
  const float later = std::max(blastShares[Index(size)] * wholeWell, 1.0f);
  return later + Boss(size) + (meetsGoal ? rareChain : 0);
}

float Appraisal::LongLink(int length) const {
  const BoardState& board = well.board;
  // The Over goal comes before the ranking, where a chain must beat the record, not just equal it.
  if (IsOpen(Over)) return length >= board.overCountLine ? rareChain : 0;
  return board.IsRankedByLink() && length > board.maxLinkCount ? rareChain : 0;
}

float Appraisal::Chain(const Outcome& outcome) const {
  const int length = Sum(outcome.cleared);
  const BombType size = BombForChain(length);
  const float longLink = LongLink(length);
  float worth = outcome.hits + Colors(outcome.cleared) + Points(GetBallsScore(length));
  worth += NewBomb(size) + longLink;
  // A chain that reaches a wanted length is what the colours were saved for, so it skips the
  // thrift charge.
  if (longLink > 0 || (size != BombType::End && IsWantedSize(size))) return worth;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    worth -= thrift[color] * static_cast<float>(outcome.cleared[color]);
  }
  return worth;
}

// Leaves out the little that any ball is worth, so that 0 means of no use to any goal.
float Appraisal::Blast(const Ball& bomb) const {
  Outcome outcome;
  for (const Ball* piece : pieces) {
    if (!Bomb::Reaches(bomb.BombType(), bomb.Pos(), *piece)) continue;
    outcome.hits += Blasted(*piece);
    // A covered ball loses its cover at most, so only bare ones count as cleared.
    if (!piece->IsBareColorBall()) continue;
    ++outcome.cleared[Index(piece->BallType())];
    // Colors adds anyBall for each cleared ball, and this takes it off again.
    outcome.hits += Room(*piece) - anyBall;
  }
  const int score = DataMaster::ballScore * Sum(outcome.cleared);
  return outcome.hits + Colors(outcome.cleared) + Points(score) + Boss(bomb.BombType());
}

bool Appraisal::IsWorthKeepingBombs() const {
  // With a Combo goal or a ranking, bombs are not held back.
  if (IsOpen(Combo) || well.board.IsRanked()) return false;
  const Ball* boss = well.board.bossBall;
  return !targets.empty() || IsOpen(ClearAllStar) || (boss && boss->Hp() > 0);
}

}  // namespace dw

/*
 * Turns plain balls into rocks and into bat or ghost boxes, and holds the helpers that the later
 * waves reuse. Each kind hands a PlacementSweep a count, a distance counter, a test for the balls
 * that qualify and a conversion for a chosen ball. The stage's counts are copied first, and the
 * copy runs down as pieces are placed. The rocks use boxDist first, each kind of box sets it back
 * to 0, and the colour boxes later go on from where the ghost boxes leave it.
 */
#include "spawning/placer.h"

#include <algorithm>

#include "board/well.h"
#include "spawning/fixed_boards.h"

// What the three waves share, and the first of them.
namespace dw {
namespace {

// The first stage keeps its two bottom rows for the first link.
constexpr int firstFreeBallOfFirstStage = 16;

// The chest lesson puts its boxes around the ball that becomes a bomb, the weakest ones nearest.
constexpr int weakChestBalls[] = {18, 20, 30, 36, 44};
constexpr int strongChestBalls[] = {25, 27, 49};
constexpr int firstSpareChestBall = 30;

// The rule loosens by phase: Spaced accepts just the list of the wanted strength, Unspaced both
// lists, and the remaining phase any ball from 30 up. With a weak box due, ball 18 passes in
// Spaced and ball 25 has to wait for Unspaced.
bool IsChestLessonBall(int ballNum, PlacementSweep::Phase phase, bool wantsWeak) {
  const bool isWeak = std::ranges::count(weakChestBalls, ballNum) > 0;
  const bool isStrong = std::ranges::count(strongChestBalls, ballNum) > 0;
  if (phase == PlacementSweep::Phase::Spaced) return wantsWeak ? isWeak : isStrong;
  if (phase == PlacementSweep::Phase::Unspaced) return isWeak || isStrong;
  return ballNum >= firstSpareChestBall;
}

}  // namespace

Placer::Placer(Well& well, const Sectors& sectors)
    : well(well), board(well.board), stage(well.stage()), sectors(sectors) {}

int Placer::StartCount(int start, int limit) { return start == 0 ? limit : std::min(start, limit); }

int Placer::TakeFirst(std::span<int> counts) {
  // The search stops short of the last entry, which is then taken unchecked, so callers must not
  // ask for more pieces than the counts hold. {0, 2, 1} answers 1 and becomes {0, 1, 1}.
  const auto first = std::find_if(counts.begin(), counts.end() - 1, [](int n) { return n > 0; });
  --*first;
  return static_cast<int>(first - counts.begin());
}

bool Placer::IsInSector(SectorKind kind, const Ball& ball, Phase phase) const {
  return phase == Phase::Anywhere || sectors.IsInConvertibleSector(kind, ball.BallNum());
}

Placer::BallTest Placer::InSector(SectorKind kind) const {
  return [this, kind](const Ball& ball, Phase phase) { return IsInSector(kind, ball, phase); };
}

Ball* Placer::FindBall(int ballNum) const {
  for (Ball* ball : board.ballList) {
    if (PlacementSweep::IsEligible(*ball) && ball->BallNum() == ballNum) return ball;
  }
  return nullptr;
}

void Placer::PlaceLevels(int gapEnd, LevelCounts& levels, BallTest counts, Conversion convert) {
  // The test and the conversion must see the same array: the test in PlaceTenants reads levels[0]
  // during the sweep to turn from weak boxes to strong ones.
  PlacementSweep(board, gapEnd).Place({Sum(levels), boxDist, counts, [&](Ball& ball, Phase) {
                                         convert(ball, TakeFirst(levels));
                                         board.rockList.push_back(&ball);
                                         return true;
                                       }});
}

void Placer::Freeze(Ball& ball, int hp) {
  ball.ChangeIceBlock(hp);
  board.rockList.push_back(&ball);
  board.iceList.push_back(&ball);
}

void Placer::AddJelly(Ball& ball, int hp) {
  ball.AddCover(hp);
  board.jellyList.push_back(&ball);
}

void Placer::LayItemLessonBoard() {
  for (Ball* ball : board.ballList) {
    if (!PlacementSweep::IsEligible(*ball)) continue;
    const auto isOneOf = [&](std::initializer_list<int> numbers) {
      return std::ranges::count(numbers, ball->BallNum()) > 0;
    };
    if (isOneOf({2, 21, 38, 44})) ball->InitRock(0);
    if (isOneOf({8, 23, 41})) ball->InitBatBoxBall(0, Bat);
    if (isOneOf({17, 29, 40})) ball->InitBatBoxBall(0, Ghost);
    if (ball->BallType() == BallType::Rock) board.rockList.push_back(ball);
    if (isOneOf({31, 35})) Freeze(*ball, 0);
    if (isOneOf({37, 43})) AddJelly(*ball, 1);
  }
}

void Placer::PlaceBlocks() {
  PlaceRocks();
  PlaceTenants(Bat);
  PlaceTenants(Ghost);
}

void Placer::PlaceRocks() {
  LevelCounts levels = stage.rockCounts;
  const auto counts = [&](const Ball& ball, Phase phase) {
    // Rows hold seven balls from number 2 on, so 2 to 15 fill the two bottom rows and 16 opens the
    // third.
    return board.stageNum == FixedBoard::firstLinkStage
               ? ball.BallNum() >= firstFreeBallOfFirstStage
               : IsInSector(SectorKind::Box, ball, phase);
  };
  PlaceLevels(PlacementSweep::shortGap, levels, counts,
              [](Ball& ball, int level) { ball.InitRock(level); });
}

void Placer::PlaceTenants(Tenant tenant) {
  LevelCounts levels = tenant == Bat ? stage.batCounts : stage.ghostCounts;
  const SectorKind sector = tenant == Bat ? SectorKind::Bat : SectorKind::Ghost;
  const auto counts = [&](const Ball& ball, Phase phase) {
    if (board.stageNum == FixedBoard::firstLinkStage && tenant == Bat) {
      return ball.BallNum() >= firstFreeBallOfFirstStage;
    }
    if (board.stageNum == FixedBoard::chestStage) {
      if (!IsChestLessonBall(ball.BallNum(), phase, levels[0] > 0)) return false;
      // Bat boxes need no more than the lesson's lists, but in the Spaced phase a ghost box must
      // also lie in its sector.
      if (tenant == Bat || phase != Phase::Spaced) return true;
    }
    return IsInSector(sector, ball, phase);
  };
  boxDist = 0;
  PlaceLevels(PlacementSweep::longGap, levels, counts,
              [=](Ball& ball, int level) { ball.InitBatBoxBall(level, tenant); });
}

}  // namespace dw

/*
 * Places the second wave, partly by changing balls and partly by adding pieces. Jelly, frogs, ice
 * and jails go onto the chosen ball itself, while saucers, snowballs and time bombs are new pieces
 * from the pool that are moved to its place. A conversion that answers false has placed nothing.
 * Saucers and time bombs come from the queues in SpecialPieces, which must be filled beforehand.
 * The distances of the saucers and jails stay in the object for the covered ones of the last wave.
 */
#include <algorithm>

#include "board/well.h"
#include "spawning/fixed_boards.h"
#include "spawning/placer.h"

namespace dw {
namespace {

using DataMaster::colorCount;

// Frogs and ice test their sectors only once the spacing is reached, and so need more sweeps.
constexpr int patientSweeps = 100;

// The saucer lesson links the bottom row into a green saucer; a yellow one waits in the next.
struct LessonUFO {
  int ballNum;
  int entry;
};
// Ball 8 ends the bottom row and ball 10 is the second of the next. The lower ball must stay
// first, because PlaceUFOs reads entry 0 to keep its sweep off the balls below it.
constexpr LessonUFO lessonUFOs[] = {{8, Index(BallType::Green)}, {10, Index(BallType::Yellow)}};

// The jail lesson links balls 3 to 5 into a green jail.
constexpr int firstJailLessonBall = 3;
constexpr int lessonJailBall = 6;

bool EveryBall(const Ball&, PlacementSweep::Phase) { return true; }

// Relies on SectorKind listing the sectors of one family in a row, weakest level or first group
// first.
SectorKind Nth(SectorKind first, int n) { return static_cast<SectorKind>(Index(first) + n); }

// A new piece pushes the chosen ball aside instead of replacing it.
bool PutAt(Ball* piece, const Ball& place) {
  // The piece is null when the pool is empty; the false answer then tells the sweep that nothing
  // was placed.
  if (piece) piece->MoveTo(place.Pos());
  return piece != nullptr;
}

}  // namespace

void Placer::PlaceFalling() {
  PlaceUFOs();
  PlaceJellyAndSnowBalls();
  PlaceBySector(stage.frogCounts, SectorKind::Water1, [&](Ball& ball, int level) {
    ball.AddFrog(level + 1, false);
    board.frogList.push_back(&ball);
  });
  PlaceBySector(stage.iceCounts, SectorKind::Ice1, [&](Ball& ball, int hp) { Freeze(ball, hp); });
  PlaceTimeBombs();
  PlaceJails();
}

void Placer::PlaceUFOs() {
  PlacementSweep sweep(board, PlacementSweep::longGap);
  SpecialPieces& specials = well.specials;
  // Set before any saucer is made, since CreateUFOBall reads its hit points from here.
  specials.ufoHpMaxs = stage.ufoHps;
  int count = StartCount(stage.ufoStart, stage.GetUFOGoalCount());
  const bool isLesson = board.stageNum == FixedBoard::saucerStage;
  if (isLesson) PlaceLessonUFOs(count);

  const auto counts = [&](const Ball& ball, Phase phase) {
    if (isLesson && ball.BallNum() < lessonUFOs[0].ballNum) return false;
    return IsInSector(SectorKind::UFO, ball, phase);
  };
  const auto convert = [&](Ball& ball, Phase) {
    if (specials.ufoEntry.empty()) return false;
    ufoDist = 0;
    return PutAt(specials.CreateUFOBall(TakeFront(specials.ufoEntry)), ball);
  };
  sweep.Place({count, ufoDist, counts, convert});
}

void Placer::PlaceLessonUFOs(int& count) {
  std::vector<int>& queue = well.specials.ufoEntry;
  int entry = 0;
  // With a count of 3 both saucers are placed and one is left for the sweep. With 2, only the
  // first is placed here, and with 1 that same saucer brings the count to 0.
  for (const LessonUFO& wanted : lessonUFOs) {
    if (count < 1 || queue.empty()) return;
    Ball* ball = FindBall(wanted.ballNum);
    if (!ball) continue;
    if (const auto found = std::ranges::find(queue, wanted.entry); found != queue.end()) {
      entry = *found;
      queue.erase(found);
    }
    PutAt(well.specials.CreateUFOBall(entry), *ball);
    // The ball makes room only after the saucer has taken over its position.
    ball->MoveTo(ball->Pos() + Vec2{0, 1});
    // A last saucer is left to the sweep.
    if (--count < 2) return;
  }
}

void Placer::PlaceJellyAndSnowBalls() {
  GroupCounts left = stage.jellyCounts;
  const auto addJelly = [&](Ball& ball, Phase) {
    for (int layers = 1; layers <= 2; ++layers) {
      // The counts hold one block of colours per thickness: with five colours, colour 3 with two
      // layers is entry 8. A ball gets one layer while its colour has any such jelly left, then
      // two, and is refused when both are used up.
      int& count = left[(layers - 1) * colorCount + Index(ball.BallType())];
      if (count <= 0) continue;
      --count;
      AddJelly(ball, layers);
      return true;
    }
    return false;
  };
  const auto addSnowBall = [&](Ball& ball, Phase) {
    return PutAt(well.specials.CreateSnowBall(), ball);
  };
  int jellyDist = 0, snowDist = 0;
  Kind jelly{Sum(left), jellyDist, InSector(SectorKind::Jelly), addJelly};
  Kind snow{stage.snowBallCount, snowDist, InSector(SectorKind::Snow), addSnowBall};

  PlacementSweep shared(board, PlacementSweep::longGap);
  shared.PlaceSpaced({&jelly, &snow});
  shared.PlaceRest(jelly);
  PlacementSweep own(board, PlacementSweep::longGap);
  own.PlaceRest(snow, own.FirstGap());
}

void Placer::PlaceBySector(LevelCounts levels, SectorKind firstSector, Conversion convert) {
  const auto convertFirstFitting = [&](Ball& ball, Phase phase) {
    for (int level = 0; level < std::ssize(levels); ++level) {
      // Sectors overlap, so a ball can suit several levels; it takes the lowest one with pieces
      // left. With {0, 2, 1}, a ball in the second and third sectors becomes level 1. This choice
      // is why the sweep itself is given EveryBall.
      if (levels[level] <= 0 || !IsInSector(Nth(firstSector, level), ball, phase)) continue;
      --levels[level];
      convert(ball, level);
      return true;
    }
    return false;
  };
  int distance = 0;
  PlacementSweep(board, PlacementSweep::longGap)
      .Place({Sum(levels), distance, EveryBall, convertFirstFitting, patientSweeps});
}

void Placer::PlaceTimeBombs() {
  SpecialPieces& specials = well.specials;
  std::vector<int>& queue = specials.timeBombEntry;
  const auto convert = [&](Ball& ball, Phase phase) {
    if (specials.leftTimeBombCountAll < 1 || queue.empty()) return false;
    // An entry off the table stays at the front, and so holds back the rest.
    if (!SpecialPieces::IsTimeBombEntry(queue.front())) return false;
    const int group = queue.front() / colorCount;
    // Tested before the entry is taken, so that a ball in the wrong sector leaves the bomb at the
    // front for a later ball.
    if (!IsInSector(Nth(SectorKind::TimeBomb1, group), ball, phase)) return false;
    Ball* bomb = specials.CreateTBombBall(TakeFront(queue), specials.bombCountDown[group]);
    // CreateTBombBall adds the bomb to ballList but not to this list.
    if (bomb) board.tBombList.push_back(bomb);
    return PutAt(bomb, ball);
  };
  const int count = StartCount(stage.timeBombStart, static_cast<int>(queue.size()));
  int distance = 0;
  PlacementSweep(board, PlacementSweep::longGap).Place({count, distance, EveryBall, convert});
}

void Placer::PlaceJails() {
  PlacementSweep sweep(board, PlacementSweep::longGap);
  GroupCounts left = stage.jailCounts;
  const auto jail = [&](Ball& ball, int entry) {
    MakeJail(ball, entry, stage.jailHps);
    well.markers.ShowNumber(ball, ball.lockCount);
  };
  const bool isLesson = board.stageNum == FixedBoard::jailStage;
  if (Ball* ball = isLesson && Sum(left) > 0 ? FindBall(lessonJailBall) : nullptr) {
    // Taken off before the sweep, so that its count no longer includes the lesson's jail.
    --left[Index(BallType::Green)];
    jail(*ball, Index(BallType::Green));
  }

  const auto counts = [&](const Ball& ball, Phase phase) {
    const bool isGuided = ball.BallNum() >= firstJailLessonBall && ball.BallNum() <= lessonJailBall;
    return !(isLesson && isGuided) && IsInSector(SectorKind::Jail, ball, phase);
  };
  const auto convert = [&](Ball& ball, Phase) {
    jail(ball, TakeFirst(left));
    return true;
  };
  sweep.Place({Sum(left), jailBallDist, counts, convert});
}

// An entry packs colour and strength: with five colours, entry 6 is colour 1 with hps[1]. The
// covered jails come through here too, with hit points of their own.
void Placer::MakeJail(Ball& ball, int entry, const std::array<int, 2>& hps) {
  ball.InitUFO(entry % colorCount, 1, well.markers.GetUfoIndex());
  ball.InitJailBall(hps[entry / colorCount]);
}

}  // namespace dw

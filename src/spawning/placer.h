#pragma once

#include <span>

#include "data/stage_info.h"
#include "spawning/placement_sweep.h"

namespace dw {

class Sectors;
class Well;

// Turns the balls of a filled well into the pieces that the stage asks for, in three waves. One
// lives for one opening. Every kind makes its random draws even when it has nothing to place, so
// the order of the kinds is part of what a seed means.
class Placer {
 public:
  Placer(Well& well, const Sectors& sectors);

  // The whole board of the item lesson, instead of the three waves.
  void LayItemLessonBoard();

  // While the balls are still in the air: rocks, bat boxes and ghost boxes.
  void PlaceBlocks();
  // As they fall: saucers, jelly, snowballs, frogs, ice, time bombs and jails.
  void PlaceFalling();
  // Once they lie still: reapers, webs, the pre-stage bombs, colour boxes and boxed pieces.
  void PlaceSettled();

 private:
  using Phase = PlacementSweep::Phase;
  using Kind = PlacementSweep::Kind;
  using BallTest = std::function<bool(const Ball&, Phase)>;
  using Conversion = std::function<void(Ball&, int level)>;

  // What a bat or ghost box holds.
  enum Tenant { Bat, Ghost };

  // The number of pieces to start with: at most `limit`, and all of them when `start` is 0.
  static int StartCount(int start, int limit);
  // Takes one piece off the first entry that has any, and answers that entry's index.
  static int TakeFirst(std::span<int> counts);

  bool IsInSector(SectorKind kind, const Ball& ball, Phase phase) const;
  BallTest InSector(SectorKind kind) const;
  // The eligible ball with this number, if there is one.
  Ball* FindBall(int ballNum) const;
  // Sweeps for blocks, the weakest first. `levels` is counted down.
  void PlaceLevels(int gapEnd, LevelCounts& levels, BallTest counts, Conversion convert);
  // Sweeps for a kind whose three levels each have a sector of their own.
  void PlaceBySector(LevelCounts levels, SectorKind firstSector, Conversion convert);

  void PlaceRocks();
  void PlaceTenants(Tenant tenant);
  void Freeze(Ball& ball, int hp);
  void AddJelly(Ball& ball, int hp);

  void PlaceUFOs();
  void PlaceLessonUFOs(int& count);
  void PlaceJellyAndSnowBalls();
  void PlaceTimeBombs();
  void PlaceJails();
  void MakeJail(Ball& ball, int entry, const std::array<int, 2>& hps);

  void PlaceReapers();
  void PlaceWebs();
  void PlaceReadyBombs();
  void PlaceColorBoxes();
  void PlaceUFOCovers();
  void PlaceJailCovers();

  Well& well;
  BoardState& board;
  const StageInfo& stage;
  const Sectors& sectors;

  // The distance counters that a later kind carries on from.
  int boxDist = 0;
  int ufoDist = 0;
  int jailBallDist = 0;
};

}  // namespace dw

#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/stage_info.h"
#include "platform/sequence.h"

namespace dw {

class Ball;
class Well;

// Creates saucers, time bombs, blocks, the boss and reapers, and keeps the queues of those still
// to enter. A type index t stands for colour t % 5 of group t / 5. A creator answers null when the
// pool is empty.
class SpecialPieces {
 public:
  explicit SpecialPieces(Well& well) : well(well) {}

  // Fill the queues, their counts and the hit points from the step's record; saucers first.
  void QueueUFOs();
  void QueueTimeBombs();

  Ball* CreateUFOBall(int typeIndex);
  Ball* CreateUFOCoverBall(int typeIndex);
  // Each of these four leaves it to the caller to place the piece.
  Ball* CreateTBombBall(int typeIndex, int timeCount);
  Ball* CreateRockBall(int hp);
  Ball* CreateSnowBall();
  Ball* CreateReaperBall(const PerColor<bool>& isMarked, int reaperLockCount, int reaperTypeNum);
  Ball* CreateBossBall();

  static constexpr int timeBombGroupCount = 3;
  // Whether a time-bomb entry names one of the three groups of five colours.
  static bool IsTimeBombEntry(int typeIndex);

  // A random piece to put a gift bomb on, if possible not a bomb. Null in an empty well.
  Ball* PickBombSite();

  // Each brings in the next piece of its queue, if there is one.
  Sequence PlayCreateUFOBall(float delayTime);
  Sequence PlayCreateUFOBallCover(float delayTime);
  Sequence PlayCreateLeftTBombBall();

  // Type indexes still to enter, the next one first.
  std::vector<int> ufoEntry, ufoCoverEntry, timeBombEntry;
  int leftUFOCountAll = 0;
  int leftUFOCoverCountAll = 0;
  int leftTimeBombCountAll = 0;

  // By group.
  std::array<int, 2> ufoHpMaxs{}, ufoCoverHpMaxs{};
  std::array<int, timeBombGroupCount> bombCountDown{};

 private:
  Ball* CreateSaucer(int typeIndex, const std::array<int, 2>& hpMaxs);
  void Enqueue(std::vector<int>& queue, std::span<const int> counts, int firstType);

  Well& well;
};

// Removes the first entry of a queue that has one.
int TakeFront(std::vector<int>& queue);

}  // namespace dw

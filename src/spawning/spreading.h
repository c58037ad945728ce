#pragma once

#include "platform/node.h"

namespace dw {

class Ball;
class Well;

// The obstacles that grow: ice, frogs, what a water or ice boss throws, and a burst snowball.
class Spreading {
 public:
  explicit Spreading(Well& well) : well(well) {}

  // At the start of each mission step.
  void Reset() { frogCounter1 = frogCounter2 = bossCounter = 0; }

  // Runs after every chain.
  void CheckDiffuceBlock();
  // Freezes up to `count` balls, those nearest the pivot first.
  void ChangeRandomStarToIce(Ball& pivotBall, int count);

 private:
  void DiffuseIce();
  void DiffuseBlockFromBoss();
  void AddAllFrogTurn();
  void DiffuseFrog();
  Sequence PlayChangeRandomStarToIce(Handle<Ball> pivotBall, int count);

  Ball* FindFreeTarget(const Ball& source, float radius) const;
  void Freeze(Ball& source, Ball& target);
  void AddFrog(Ball& source, Ball& target, int frogType, int turn);

  Well& well;
  // Chains since frogs of type 1, frogs of type 2 and the boss last spread.
  int frogCounter1 = 0;
  int frogCounter2 = 0;
  int bossCounter = 0;
};

}  // namespace dw

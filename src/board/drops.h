#pragma once

#include <string>

namespace dw {

class Ball;
class Well;

// The pieces that must be brought down to the floor. Each one that leaves makes the next.
class Drops {
 public:
  explicit Drops(Well& well) : well(well) {}

  // Reads the drops of the mission step.
  void Init();
  // Makes those that are there from the start.
  void CreateStartDrops();
  // Null when the pool is empty.
  Ball* CreateDropBall(bool isCoverDrop);

  // A drop begins, or ceases, to touch the floor.
  void OnColEnterDropBall(Ball& ball);
  void OnColExitDropBall(Ball& ball);

 private:
  int DrawDropType();

  Well& well;
  int dropGoalCountAll = 0;       // Bare drops still to be made.
  int dropCoverGoalCountAll = 0;  // Covered ones.
  int dropGoalCountMax = 0;
  std::string dropEntry;  // A digit for each drop; 1 makes a big one.
};

}  // namespace dw

#pragma once

#include "board/board_state.h"
#include "data/stage_info.h"

namespace dw {

class Well;

// One bomb going off: what it does to each piece in its area, to the boss, the score and the goals.
class Blast {
 public:
  Blast(Well& well, Ball& bomb) : well(well), bomb(bomb) {}

  // Takes a copy of the area's list, which changes as pieces die.
  void Resolve(BallList area);

 private:
  void Hit(Ball& ball);
  void HitBlock(Ball& block);
  void UncoverDrop(Ball& drop);
  void Clear(Ball& ball);
  void HitBoss();
  void Burst();
  void Reward();

  Well& well;
  Ball& bomb;
  bool isGoToLeft = false;
  PerColor<int> cleared{};
};

}  // namespace dw

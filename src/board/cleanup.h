#pragma once

#include "board/board_state.h"

namespace dw {

class Well;

// Hands pieces back to their pool: one at a time during play, all at once between stages.
class Cleanup {
 public:
  explicit Cleanup(Well& well) : well(well) {}

  // Every piece and fixed wall.
  void ClearAllPieces();
  void ReturnBall(Ball& ball);

 private:
  void ReturnAll(BallList& list);

  Well& well;
};

}  // namespace dw

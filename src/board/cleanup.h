#pragma once

namespace dw {

class Ball;
class Well;

// Hands pieces back to their pool: one at a time during play, all at once between stages.
class Cleanup {
 public:
  explicit Cleanup(Well& well) : well(well) {}

  // Every piece and fixed wall.
  void ClearAllPieces();
  // The killed pieces that the last mission step had no time to clear.
  void ClearDeadPieces();
  void ReturnBall(Ball& ball);

 private:
  Well& well;
};

}  // namespace dw

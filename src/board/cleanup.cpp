#include "board/cleanup.h"

#include "board/well.h"

namespace dw {

// Goes by the pool rather than the lists: a dying drop, reaper or boss is in none of them.
void Cleanup::ClearAllPieces() {
  well.scene.ClearAllWall();
  for (Ball* ball : well.ballPool.InUse()) ReturnBall(*ball);
}

void Cleanup::ClearDeadPieces() {
  for (Ball* ball : well.ballPool.InUse()) {
    if (ball->IsDead()) ReturnBall(*ball);
  }
}

void Cleanup::ReturnBall(Ball& ball) {
  well.board.Forget(ball);
  well.bombs.Forget(ball);
  well.markers.Release(ball);
  ball.BeginNewLife();
  well.ballPool.Push(ball);
}

}  // namespace dw

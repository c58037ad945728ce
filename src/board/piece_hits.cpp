/*
 * Wears a lock down hit by hit before passing the damage on.
 */
#include "board/piece_hits.h"

#include "board/well.h"

namespace dw {

void StrikeSaucer(Well& well, Ball& ball, int damage) {
  if (ball.lockCount <= DataMaster::matchSuccessCount) {
    return well.obstacles.DamageToUFO(ball, damage);
  }
  ball.DamageLockCount();
  well.markers.ChangeUFOHpUI(ball, ball.lockCount);
  well.screen.ShowUFODamage(ball, 1);
}

// A count two above matchSuccessCount absorbs two strikes; the third reaches DamageToReaper.
void StrikeReaper(Well& well, Ball& ball) {
  if (ball.reaperLockCount <= DataMaster::matchSuccessCount) {
    return well.obstacles.DamageToReaper(ball, BallType::End);
  }
  well.markers.ChangeUFOHpUI(ball, --ball.reaperLockCount);
  well.screen.ShowUFODamage(ball, 1);
}

}  // namespace dw

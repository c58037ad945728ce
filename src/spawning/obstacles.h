#pragma once

#include "data/data_master.h"
#include "platform/node.h"

namespace dw {

class Ball;
class Well;

// How blocks, covers, saucers, reapers and the boss take a hit and leave the well. The callers
// decide what is hit; a piece that is already dead is always passed over.
class Obstacles {
 public:
  explicit Obstacles(Well& well) : well(well) {}

  // A block with h hit points breaks at hit h + 1; a breakable wall at hit h.
  void AttackRock(Ball& ball);
  // A chain only cracks a colour box of its own colour; a bomb cracks any.
  void AttackColorRock(Ball& ball, bool isBomb);
  // Takes one layer of jelly, frog or web off a ball.
  void AttackJelly(Ball& ball, bool isPlaySE);

  // The steps of a hit on a block that a chain shares with the hammer and the bombs.
  // If this is a breakable wall at its last hit point: takes that, and shows the key box behind.
  void BreakOpenWall(Ball& ball);
  // Takes a hit point from a block that has one; a key box gives a key instead.
  void CrackRock(Ball& ball);
  // Breaks a block without hit points. Ice gives back its ball; any other block is killed and
  // counted, and the answer is true: the caller has to remove it.
  bool Shatter(Ball& ball);
  // Takes the box off a covered saucer or jail and gives the piece its number.
  void LiftCover(Ball& ball);

  void HitBoss(int damage);
  void HitBossBomb(BombType bombType);
  Sequence PlayHitBossBomb(BombType type);
  void DestroyBossBall();

  // Takes hit points from a saucer, jail or time bomb, one at a time.
  void DamageToUFO(Ball& ball, int damage);
  // Opens the reaper's lock of that colour; `End` picks one of its locks at random.
  void DamageToReaper(Ball& ball, BallType matchType);

 private:
  void ShowRockHit(Ball& ball);
  void BreakRock(Ball& ball);
  void CountBrokenRock(const Ball& ball);

  Sequence PlayDestroyBossBall();

  Sequence PlayDamageUFO(Handle<Ball> ball, int damageCount);
  void ReleaseJail(Ball& jail);
  void DestroyUFO(Ball& ball, bool isTimeBomb);
  void BringNextUFO();

  Sequence PlayDamageToReaper(Handle<Ball> ball, BallType matchType);
  BallType PickLock(const Ball& reaper);
  void FreeReaper(Ball& reaper);

  Well& well;
};

}  // namespace dw

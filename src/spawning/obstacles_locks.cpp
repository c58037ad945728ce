/*
 * Wears down saucers, jails and time bombs hit by hit, and opens reapers lock by lock. Both run as
 * sequences that hold the ball by handle, because it can vanish during a wait. When the last hit
 * lands, the piece is killed, its goal is counted, the ball is destroyed and its markers are
 * freed. A jail leaves a new ball in its place, and a destroyed saucer or time bomb can bring on
 * the next one.
 */
#include <algorithm>

#include "board/well.h"
#include "data/audio_manager.h"
#include "spawning/obstacles.h"

// The pieces that a chain passes through: saucers, jails, time bombs and reapers.
namespace dw {
namespace {

constexpr float damageInterval = 0.125f;
constexpr int jailOpensAtHp = 3;

// A freed reaper wears the help mark for a second before it leaves.
constexpr int helpMarkTicks = 20;
constexpr float helpMarkInterval = 0.05f;

}  // namespace

// Damage below 1 is raised to 1, so a hit on a live piece costs at least one hit point.
void Obstacles::DamageToUFO(Ball& ball, int damage) {
  if (!ball.IsDead()) well.Start(PlayDamageUFO(ball, std::max(damage, 1)));
}

Sequence Obstacles::PlayDamageUFO(Handle<Ball> ball, int damageCount) {
  // The kind is settled before the first wait, while the ball is certain to be there, and holds
  // for the whole run.
  const bool isTimeBomb = Contains(well.board.tBombList, *ball);
  const bool isJail = ball->lockCount > 0;
  if (!isTimeBomb && !isJail) well.screen.ShowUFODamage(*ball, damageCount);

  // Another hit may finish the piece during any of the waits.
  for (; damageCount > 0 && ball && !ball->IsDead() && ball->Hp() > 0; --damageCount) {
    ball->Damage(1);
    well.markers.ChangeUFOHpUI(*ball);
    // A jail opens before it reaches 0. With 5 hit points and a damage of 4, the second hit brings
    // it to 3 and frees the piece; the other two hits are dropped.
    if (isJail && ball->Hp() <= jailOpensAtHp) {
      ReleaseJail(*ball);
      break;
    }
    if (ball->Hp() > 0) {
      AudioManager::GetInstance()->PlayUfoGetScoreSE();
    } else {
      DestroyUFO(*ball, isTimeBomb);
    }
    co_await Seconds(damageInterval);
  }
  well.goals.CheckCompleteAll();
}

void Obstacles::ReleaseJail(Ball& jail) {
  well.spawner.KillBall(jail);
  well.screen.ShowReleaseEffect(jail, {.isGoToLeft = true});
  // The new ball is placed while the jail still has its position. If no ball is to be had, the
  // jail still counts and goes.
  if (Ball* freed = well.spawner.AddTypeBall(jail.UFOType())) freed->MoveTo(jail.Pos());
  well.goals.ChangeGoalCount(GoalType::Jail, 1);
  well.spawner.DestroyBall(jail);
  well.markers.ResetUFOHpUI(jail.ufoIndex);
}

void Obstacles::DestroyUFO(Ball& ball, bool isTimeBomb) {
  well.spawner.KillBall(ball);
  well.screen.ShowReleaseEffect(ball, {.isGoToLeft = true});
  Remove(well.board.tBombList, ball);
  // The flag from the start of the run decides the goal, as the ball has just left tBombList.
  well.goals.ChangeGoalCount(isTimeBomb ? GoalType::TimeBomb : GoalType::UFO, 1);
  well.spawner.DestroyBall(ball);
  well.markers.ResetUFOHpUI(ball.ufoIndex);

  if (isTimeBomb) {
    well.Start(well.specials.PlayCreateLeftTBombBall());
  } else if (!well.board.isTutorialMission) {
    BringNextUFO();
  }
}

// The covered saucers come before the plain ones.
void Obstacles::BringNextUFO() {
  SpecialPieces& specials = well.specials;
  if (specials.leftUFOCoverCountAll > 0) {
    well.Start(specials.PlayCreateUFOBallCover(0));
  } else if (specials.leftUFOCountAll > 0) {
    well.Start(specials.PlayCreateUFOBall(0));
  }
}

void Obstacles::DamageToReaper(Ball& ball, BallType matchType) {
  if (ball.isReaperBall && !ball.IsDead()) well.Start(PlayDamageToReaper(ball, matchType));
}

Sequence Obstacles::PlayDamageToReaper(Handle<Ball> ball, BallType matchType) {
  // End asks for a random lock. If it is still End afterwards, no lock is shown and only the goals
  // are checked.
  if (matchType == BallType::End) matchType = PickLock(*ball);
  if (matchType == BallType::End) co_return well.goals.CheckCompleteAll();

  ball->RemoveReaperLock(matchType);
  AudioManager::GetInstance()->PlayReaperSE();
  // Hiding the lock along with its removal keeps PickLock from drawing an opened colour again.
  well.markers.HideLock(ball->jailIndex, matchType);
  well.screen.ShowReleaseEffect(matchType, ball->Pos(), well.board.rand.Next(2) == 1);
  if (!ball->IsAllCompJail()) co_return;

  // Killing the reaper before the wait makes DamageToReaper pass over it while the help mark is
  // up.
  well.spawner.KillBall(*ball);
  well.screen.SetActiveHelpMark(true, HelpMark::Complete);
  for (int tick = 0; tick < helpMarkTicks && ball; ++tick) {
    // The mark is set anew at every tick to follow the reaper, for 20 * 0.05 = 1 second, or less
    // if the ball goes.
    well.screen.SetTargetHelpMark(ball->Pos());
    co_await Seconds(helpMarkInterval);
  }
  well.screen.SetActiveHelpMark(false, HelpMark::Start);
  // A reaper that vanished during the wait counts toward no goal.
  if (ball) FreeReaper(*ball);
}

BallType Obstacles::PickLock(const Ball& reaper) {
  std::vector<BallType> locks;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const auto lock = static_cast<BallType>(color);
    if (well.markers.IsLockShown(reaper.jailIndex, lock)) locks.push_back(lock);
  }
  if (locks.empty()) return BallType::End;
  // With two locks shown, Next(2) gives 0 or 1, so the index stays in the list. The empty list is
  // dealt with above.
  return locks[well.board.rand.Next(static_cast<int>(locks.size()))];
}

// A reaper can hold both a lock marker and a number, so both indices are given back.
void Obstacles::FreeReaper(Ball& reaper) {
  Remove(well.board.reaperList, reaper);
  if (!well.board.isTutorialMission) well.screen.ShowReleaseEffect(reaper, {.isGoToLeft = true});
  well.goals.ChangeGoalCount(GoalType::Reaper, 1);
  well.spawner.DestroyBall(reaper);
  well.markers.ResetJailBallUI(reaper.jailIndex);
  well.markers.ResetUFOHpUI(reaper.ufoIndex);
  well.goals.CheckCompleteAll();
}

}  // namespace dw

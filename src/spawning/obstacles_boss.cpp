/*
 * Takes the boss through hits, a shield, its death and the arrival of the next one. The health is
 * in the board's bossHp, while the ball's own hit points are the shield that stops bombs. When the
 * health runs out, a sequence kills the ball, destroys it a frame later and either completes the
 * goal or brings another boss.
 */
#include "board/well.h"
#include "data/audio_manager.h"
#include "spawning/obstacles.h"

namespace dw {
namespace {

// By BombType, `End` included.
constexpr std::array bombDamage = {3, 5, 10, 20, 20};
constexpr float bombFlightTime = 0.4f;
constexpr float nextBossDelay = 0.5f;

}  // namespace

void Obstacles::HitBoss(int damage) {
  BoardState& board = well.board;
  Ball* boss = board.LiveBoss();
  if (!boss) return;
  board.bossHp -= damage;

  const bool isLightHit = damage < 2;
  if (isLightHit) well.effects.ShowBossHitEffect(*boss);
  // A light hit that finishes the boss shows both effects; a heavier one shows just this one.
  if (!isLightHit || board.bossHp <= 0) well.effects.ShowBossHitBombEffect(*boss);
  AudioManager::GetInstance()->PlayBossHitSE();
  well.screen.ShowBossDamage(*boss, damage);
  boss->ShowBossDamageEffect();

  if (board.bossHp <= 0) DestroyBossBall();
  // The health may have gone below zero, as with 3 - 5 = -2; the marker then shows 0.
  well.markers.ChangeBossHpUI(board.bossHp);
  well.screen.SetBosssGoalUI(board.leftBoss, board.bossHp);
}

void Obstacles::HitBossBomb(BombType bombType) {
  Ball* boss = well.board.LiveBoss();
  if (!boss) return;
  // Without a shield the blast goes to the health: a bomb type with index 1 takes 5.
  if (boss->Hp() <= 0) return HitBoss(bombDamage[Index(bombType)]);

  // The shield takes the whole blast.
  AudioManager::GetInstance()->PlayIceShiledSE();
  boss->Damage(1);
  boss->SetBombType(BombType::End);
  well.effects.ShowBossHitBombEffect(*boss);
  well.markers.SetBossHpTarget(*boss);
}

Sequence Obstacles::PlayHitBossBomb(BombType type) {
  // The boss is looked up after the flight, so a bomb that lands when there is none does nothing.
  co_await Seconds(bombFlightTime);
  HitBossBomb(type);
}

void Obstacles::DestroyBossBall() { well.Start(PlayDestroyBossBall()); }

Sequence Obstacles::PlayDestroyBossBall() {
  BoardState& board = well.board;
  const Handle<Ball> boss = board.bossBall;
  if (!boss) co_return;
  well.spawner.KillBall(*boss);
  well.profile.AddScore(DataMaster::bossScore);
  well.screen.ShowGoalChangeEffect(*boss, BombType::End);
  co_await NextFrame();

  // The ball may have gone during the frame's wait, so the handle is tested again.
  if (boss) well.spawner.DestroyBall(*boss);
  board.bossBall = nullptr;
  well.screen.SetTargetBossCount(board.leftBoss);
  // In a tutorial the sequence ends here, with no goal completed and no next boss.
  if (board.isTutorialMission) co_return;
  if (board.leftBoss <= 0) {
    well.goals.CompleteBossGoal();
    well.markers.ResetBossHpUI();
    well.goals.CheckCompleteAllGoal();
    co_return;
  }
  co_await Seconds(nextBossDelay);

  // The health is refilled and drawn before the next boss is created, as the old value is zero or
  // less.
  board.bossHp = well.stage().bossHp;
  well.markers.ChangeBossHpUI(board.bossHp);
  well.specials.CreateBossBall();
}

}  // namespace dw

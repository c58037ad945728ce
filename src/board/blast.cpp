/*
 * Carries out one bomb blast from start to finish. Resolve passes each living piece of the area to
 * Hit, which picks a handler by type, then turns to the boss, removes the bomb and, outside
 * tutorial missions, pays out. Clear counts its kills by type in cleared, and Reward turns those
 * counts into points and goal progress, so it must come after the hits. The boss step needs the
 * bomb still in the well, because its effect starts from there.
 */
#include "board/blast.h"

#include "board/lesson_rules.h"
#include "board/piece_hits.h"
#include "board/well.h"
#include "data/audio_manager.h"

namespace dw {
namespace {

// What a blast is worth before its kills are counted. A BombL adds 9 to the combo, and if it
// clears 7 balls it scores 130 + 7 * ballScore.
struct Worth {
  int combo;
  int score;
};

// By bomb size.
constexpr std::array worths{Worth{2, 100}, Worth{4, 100}, Worth{9, 130}, Worth{19, 150}};

constexpr int saucerDamage = 3;
// The pile takes longer to come back after a blast than after a chain.
constexpr int extraComboTicks = 10;
// Above this, a ball is hidden behind the goal bar.
constexpr float topOfView = 3.55f;

}  // namespace

void Blast::Resolve(BallList area) {
  BoardState& board = well.board;
  if (board.isTutorialMission && LessonRules::AwaitsBlast(board.tutorialStep)) {
    board.AddTutorialStep();
  }
  // Drawn once per blast, so that the release effects of all its balls share one side.
  isGoToLeft = board.rand.Next(0, 2) == 1;
  for (Ball* ball : area) {
    // A chain may have killed it since it was listed.
    if (!ball->IsDead()) Hit(*ball);
  }
  HitBoss();
  Burst();
  if (!board.isTutorialMission) Reward();
}

void Blast::Hit(Ball& ball) {
  switch (ball.BallType()) {
    // The bomb lies inside its own area and so is in the list; Burst removes it later. Other bombs
    // caught in the area survive. The boss is left to HitBoss, which works whether or not the area
    // lists it.
    case BallType::Bomb:
    case BallType::Boss: return;
    case BallType::Rock: return HitBlock(ball);
    case BallType::Drop: return UncoverDrop(ball);
    case BallType::UFO: return StrikeSaucer(well, ball, saucerDamage);
    case BallType::Link:
      if (ball.isReaperBall) StrikeReaper(well, ball);
      return;
    // A ball with Hp left is attacked but not counted; one at 0 Hp goes to Clear and earns points.
    default: return ball.Hp() > 0 ? well.obstacles.AttackJelly(ball, true) : Clear(ball);
  }
}

void Blast::HitBlock(Ball& block) {
  // The cover is tested first, so a covered colour box only has its cover lifted by this blast.
  if (block.isCoverUfo || block.isCoverJail) {
    well.obstacles.LiftCover(block);
  } else if (block.isColorBox) {
    well.obstacles.AttackColorRock(block, true);
  } else {
    well.obstacles.AttackRock(block);
  }
}

void Blast::UncoverDrop(Ball& drop) {
  if (!drop.isCoverDrop) return;
  AudioManager::GetInstance()->PlayItemGetMissionSE();
  drop.RemoveDropCover();
  // A drop listed here was already resting on the catcher when it lost its cover. It may not touch
  // the catcher anew, so the contact is reported by hand.
  if (Contains(well.board.seedDropList, drop)) well.drops.OnColEnterDropBall(drop);
}

void Blast::Clear(Ball& ball) {
  const BoardState& board = well.board;
  well.spawner.KillBall(ball);
  ++cleared[Index(ball.BallType())];
  // While the stage is in play, a ball at y 3.6 still gets its release effect; once the stage is
  // clear, it gets just the spark.
  const bool isUnseen = board.isStageClear && ball.Pos().y >= topOfView;
  if (!board.isTutorialMission && !isUnseen) {
    well.screen.ShowReleaseEffect(ball, {.isGoToLeft = isGoToLeft});
  }
  well.effects.ShowSparkEffect(ball.Pos(), ball.BallType());
  well.RemoveBall(ball);
}

// Every blast reaches the boss, however far away, but only one size breaks its shield.
void Blast::HitBoss() {
  Ball* boss = well.board.LiveBoss();
  if (!boss || well.board.bossHp < 1) return;
  const BombType size = bomb.BombType();
  // The boss's own Hp is its shield, while board.bossHp is what remains of its life.
  const bool isShielded = boss->Hp() > 0;
  // The size must match exactly: a shield that asks for BombL also holds against BombXL.
  if (isShielded && size != boss->BombType()) return;
  // Changes the effect alone; the hit below still uses the real size.
  const BombType shown = bomb.IsItemBomb() && !isShielded ? BombType::End : size;
  well.screen.ShowReleaseEffect(bomb, {.targetBall = boss, .bombType = shown});
  well.Start(well.obstacles.PlayHitBossBomb(size));
}

void Blast::Burst() {
  BoardState& board = well.board;
  const BombType size = bomb.BombType();
  // Counted even when the combo clock is not restarted below. When it is, ComboCounter adds one
  // more: a BombL at combo 5 leads to 5 + 9 + 1 = 15.
  board.comboCount += worths[Index(size)].combo;
  well.effects.PlayBombEffect(bomb.Pos(), size);
  well.spawner.KillBall(bomb);
  well.RemoveBall(bomb);
  AudioManager::GetInstance()->PlayBombSE(Index(size));
  AudioManager::GetInstance()->PlayParticleSE();
  if (board.isStageClear || !board.isComboMode) return;
  // Must be set before the restart, since ComboCounter ends at once when it finds no ticks left. A
  // window of 60 becomes 70 ticks, or 3.5 s.
  board.comboTimeCounter = board.comboTimeMax + extraComboTicks;
  well.chain.RestartComboCounter();
}

void Blast::Reward() {
  BoardState& board = well.board;
  const int score = worths[Index(bomb.BombType())].score + DataMaster::ballScore * Sum(cleared);
  well.profile.AddScore(score);
  well.screen.DrawScoreUpExpect(score, bomb.Pos(), BallType::End);
  // After the stage is clear, a blast still adds score and goal counts, but no stars and no
  // completion check.
  if (!board.isStageClear) board.rescueStarCount += Sum(cleared);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    const int count = cleared[color];
    if (count > 0) well.goals.ChangeGoalCount(static_cast<BallType>(color), count);
  }
  // Comes after the loop, so that the check sees the whole blast and not just its first colours.
  if (!board.isStageClear) well.goals.CheckCompleteAll();
}

}  // namespace dw

/*
 * Works out what a hit does to blocks and to the jelly, frogs and webs on balls. A hit on a block
 * shows its effect, then either takes a hit point or breaks the block. Breaking goes through
 * Shatter, which either restores the ball under the ice or kills the block and leaves its removal
 * to the caller. Goals are counted along the way, and the board's lists are kept in step with what
 * a piece still is.
 */
#include "spawning/obstacles.h"

#include "board/well.h"
#include "data/audio_manager.h"

// Blocks, and the covers of colour balls.
namespace dw {
namespace {

constexpr int snowBallFreezeCount = 3;

bool IsChainOfColor(const BallList& chain, BallType color) {
  return !chain.empty() && chain.front()->IsColorBall() && chain.front()->BallType() == color;
}

}  // namespace

// BreakOpenWall comes before the hit points are tested, so a wall at 1 drops to 0 and breaks in
// the same hit. With 2 hit points a wall breaks at the second hit and a plain block at the third.
void Obstacles::AttackRock(Ball& ball) {
  if (ball.IsDead()) return;
  ShowRockHit(ball);
  BreakOpenWall(ball);
  // Broken as a block, the saucer or jail inside would be lost to its goal.
  if ((ball.isCoverUfo || ball.isCoverJail) && ball.Hp() <= 1) return LiftCover(ball);
  if (ball.Hp() > 0) return CrackRock(ball);
  BreakRock(ball);
  well.goals.CheckCompleteAll();
}

void Obstacles::AttackColorRock(Ball& ball, bool isBomb) {
  if (ball.IsDead() || !ball.isColorBox) return;
  ShowRockHit(ball);
  // The colour matters only while hit points remain; at 0 any chain breaks the box.
  if (ball.Hp() <= 0) return BreakRock(ball);
  if (isBomb) return CrackRock(ball);
  // The colour of the chain is read from its first ball in checkList; an empty chain does no
  // damage.
  if (IsChainOfColor(well.board.checkList, ball.colorBoxType)) ball.Damage(1);
  ball.HideGlowEffect(false);
}

void Obstacles::AttackJelly(Ball& ball, bool isPlaySE) {
  if (ball.IsDead()) return;
  if (isPlaySE) AudioManager::GetInstance()->PlayBlackJellySE();
  well.profile.AddScore(DataMaster::jellyScore);
  if (ball.Hp() <= 1) {
    BoardState& board = well.board;
    well.screen.ShowReleaseEffect(ball, {.isGoToLeft = true});
    // Remove tells whether the ball was in the list, so only a cover it really had is counted.
    // Being off the list also keeps it from being counted again.
    if (Remove(board.jellyList, ball)) well.goals.ChangeGoalCount(GoalType::Jelly, 1);
    if (Remove(board.frogList, ball)) well.goals.ChangeGoalCount(GoalType::Frog, 1);
    if (Remove(board.webList, ball)) well.goals.ChangeGoalCount(GoalType::SpiderWeb, 1);
    well.goals.CheckCompleteAll();
  }
  ball.Damage(1);
}

void Obstacles::BreakOpenWall(Ball& ball) {
  if (!ball.isBreakableWall || ball.Hp() != 1) return;
  if (ball.linkedGoldKeyNum > 0) {
    if (Ball* box = well.fixtures.FindGoldKeyBox(ball.linkedGoldKeyNum)) box->SetActive(true);
  }
  ball.Damage(1);
  well.markers.ResetUFOHpUI(ball.ufoIndex);
}

// A key box counts a key for each hit point lost here, before it breaks. A breakable wall redraws
// its number after the damage, so the plate shows what is left.
void Obstacles::CrackRock(Ball& ball) {
  ball.Damage(1);
  ball.HideGlowEffect(false);
  if (ball.isKeyColorBox) {
    well.goals.ChangeGoalCount(GoalType::GoldKey, 1);
    AudioManager::GetInstance()->PlayKeyBoxSE();
    if (!well.board.isStageClear) well.screen.ShowReleaseEffect(ball, {.isGoToLeft = true});
  } else if (ball.isBreakableWall) {
    AudioManager::GetInstance()->PlayAttackBlockSE();
    well.markers.ChangeUFOHpUI(ball);
  }
}

// A block with none of these flags counts as a plain rock; a snowball counts toward no goal.
void Obstacles::CountBrokenRock(const Ball& ball) {
  if (ball.isBatBox) {
    well.goals.ChangeGoalCount(GoalType::Bat, 1);
  } else if (ball.isGhostBox) {
    well.goals.ChangeGoalCount(GoalType::Ghost, 1);
  } else if (ball.isColorBox) {
    well.goals.ChangeColorBoxGoalCount(ball.colorBoxType, 1);
  } else if (!ball.isSnowBall) {
    well.goals.ChangeGoalCount(GoalType::Rock, 1);
  }
}

// The hit that lifts the cover takes no hit point from the piece inside. The new index is stored
// before ShowNumber, which finds the marker by it. Leaving rockList ends the piece's time as a
// block.
void Obstacles::LiftCover(Ball& ball) {
  AudioManager::GetInstance()->PlayItemGetMissionSE();
  ball.RemoveUfoCover();
  ball.RemoveJailCover();
  ball.ufoIndex = well.markers.GetUfoIndex();
  well.markers.ShowNumber(ball, ball.Hp());
  Remove(well.board.rockList, ball);
}

bool Obstacles::Shatter(Ball& ball) {
  if (ball.isSnowBall) {
    well.spreading.ChangeRandomStarToIce(ball, snowBallFreezeCount);
  } else {
    well.screen.ShowReleaseEffect(ball, {.isGoToLeft = true});
  }
  Remove(well.board.rockList, ball);
  if (Remove(well.board.iceList, ball)) well.goals.ChangeGoalCount(GoalType::Ice, 1);

  // A preBallType other than End is the ball the block used to be. It changes back in place, so
  // there is nothing to remove and no rock is counted.
  if (ball.preBallType != BallType::End) {
    ball.ChangeBallType(ball.preBallType);
    return false;
  }
  well.spawner.KillBall(ball);
  CountBrokenRock(ball);
  return true;
}

void Obstacles::ShowRockHit(Ball& ball) {
  well.effects.ShowRockHitEffect(ball);
  if (!well.board.isTutorialMission) AudioManager::GetInstance()->PlayRockSE();
}

// The score and the removal are skipped when Shatter has given back a ball.
void Obstacles::BreakRock(Ball& ball) {
  if (!Shatter(ball)) return;
  well.profile.AddScore(DataMaster::rockAScore);
  well.RemoveBall(ball);
}

}  // namespace dw

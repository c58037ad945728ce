/*
 * Keeps a stage's turn or time limit and ends play when it is used up. The figures live in
 * game.board, and the setters here store a value and draw it in one go. FinishTurn and
 * FinishSecond follow the same path: take one off, tick the time bombs, update the warning, then
 * call RunOut at zero. RunOut hands over to game.loss, which takes a last look at the goals before
 * deciding anything. A paid shake goes through FinishTurn, so it ticks bombs and can end the stage
 * like a played turn.
 */
#include "rules/limits.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr int limitReadyItem = 0;
constexpr int readyItemTurns = 5;
constexpr int readyItemSeconds = 15;
constexpr int lastStageOfFreeShakes = 10;
constexpr float turnDelaySeconds = 2.5f;

}  // namespace

void Limits::Init() {
  if (game.board.missionStep == 0) {
    ResetTimer();
    ResetTurn();
  }
  SetGameLimitType();
  HideWarningEffect();
  ResetShuffleGauge();
}

void Limits::SetGameLimitType() {
  UIManager& ui = *UIManager::GetInstance();
  ui.limit.SetGameLimitUI(game.board.limitType);
  ui.shake.SetActiveShuffleGauge(game.board.limitType == LimitType::Turn);
}

void Limits::ResetGameLimiter() {
  // Asked once before the branch, so the same item serves either kind of limit. A turn limit of 20
  // becomes 25 with it, a time limit of 60 becomes 75.
  const bool hasReadyItem = game.well.profile.TakeReadyItem(limitReadyItem);
  if (game.board.limitType == LimitType::Turn) {
    SetLeftTurn(game.stage().limit + (hasReadyItem ? readyItemTurns : 0));
  } else {
    SetLeftTime(game.stage().limit + (hasReadyItem ? readyItemSeconds : 0));
  }
}

void Limits::ResetTurn() { SetLeftTurn(game.stage().limit); }

void Limits::ResetTimer() { SetLeftTime(game.stage().limit); }

void Limits::SetLeftTurn(int turns) {
  game.board.leftTurn = turns;
  UIManager::GetInstance()->limit.DrawLeftTurn(turns);
}

void Limits::SetLeftTime(int seconds) {
  game.board.leftTime = seconds;
  UIManager::GetInstance()->limit.DrawTimeCount(seconds);
}

void Limits::FinishTurn() {
  BoardState& board = game.board;
  // At zero nothing more is taken off, so the count can't go negative and a spent limit doesn't
  // call RunOut again.
  if (board.isDebugMode || board.leftTurn <= 0) return;
  SetLeftTurn(board.leftTurn - 1);
  CountDownTimeBombs();
  UpdateWarning(board.leftTurn <= DataMaster::turnCountDown);
  ResetShuffleGauge();
  // A bomb that went off on this last turn has already called RunOut. The second call starts no
  // new look while isWaitGameOver is set.
  if (!board.isStageClear && board.leftTurn <= 0) RunOut();
}

bool Limits::FinishSecond() {
  BoardState& board = game.board;
  if (board.leftTime > 0) {
    SetLeftTime(board.leftTime - 1);
    CountDownTimeBombs();
  }
  UpdateWarning(board.leftTime <= DataMaster::timeCountDown);
  // A cleared stage returns true even at zero, so false comes only together with RunOut. With one
  // second left and no win, the count drops to 0, RunOut is called and the result is false.
  if (board.isStageClear || board.leftTime > 0) return true;
  RunOut();
  return false;
}

void Limits::CountDownTimeBombs() {
  Well& well = game.well;
  bool hasGoneOff = false;
  // The loop walks a copy, because a bomb that goes off is removed from tBombList inside the loop.
  for (Ball* bomb : BallList(game.board.tBombList)) {
    if (bomb->IsDead()) continue;
    bomb->BombTimeDiscount();
    // Drawn before the check below, so the marker also gets the final count of a bomb about to go
    // off.
    well.markers.ChangeUFOHpUI(*bomb, bomb->timeCount);
    if (bomb->timeCount > 0) continue;
    well.effects.PlayBombEffect(bomb->Pos(), BombType::BombXL);
    Remove(game.board.tBombList, *bomb);
    well.spawner.KillBall(*bomb);
    well.RemoveBall(*bomb);
    hasGoneOff = true;
  }
  if (!hasGoneOff) return;
  AudioManager::GetInstance()->PlayBombSE(Index(BombType::BombXL));
  // The chain that meets the last goal is a turn too, and its win stands.
  if (game.board.isStageClear) return;
  // Comes before RunOut, since the loss later reads the barred count and then skips the continue
  // offer.
  game.loss.BarContinue();
  RunOut();
}

void Limits::RunOut() {
  game.well.items.CancelUseItem();
  game.loss.CheckGameOver();
}

void Limits::StartTurnDelay() { game.Start(PlayTurnDelayCounter()); }

Sequence Limits::PlayTurnDelayCounter() {
  game.board.isWaitTurnDelay = true;
  co_await Seconds(turnDelaySeconds);
  game.board.isWaitTurnDelay = false;
}

// Acts only when the state changes: the sound starts once as the limit gets low, not again on each
// turn or second. A won stage is never due a warning, whatever is left.
void Limits::UpdateWarning(bool isLow) {
  const bool isDue = isLow && !game.board.isStageClear;
  if (isDue && !isWarning) ShowWarningEffect();
  if (!isDue && isWarning) HideWarningEffect();
}

void Limits::ShowWarningEffect() {
  const BoardState& board = game.board;
  UIManager& ui = *UIManager::GetInstance();
  isWarning = true;
  ui.limit.ShowWarning(board.limitType);
  // Needs the exact threshold, so a turn warning that begins further down does without this
  // effect.
  if (board.limitType == LimitType::Turn && board.leftTurn == DataMaster::turnCountDown) {
    ui.limit.ShowTimeWarnCharEffect();
  }
  AudioManager::GetInstance()->PlayWarningSE();
}

void Limits::HideWarningEffect() {
  isWarning = false;
  UIManager::GetInstance()->limit.HideWarning();
  AudioManager::GetInstance()->StopWarningSE();
}

void Limits::OnClickedAddForceButton() {
  BoardState& board = game.board;
  UIManager& ui = *UIManager::GetInstance();
  if (board.isTutorialMission && board.tutorialStep == TutorialStep::ShakeAwaited) {
    board.AddTutorialStep();
  } else if (!MayShake()) {
    return;
  }
  // The button glows when no chain is left, and the shake is then free.
  if (!ui.shake.IsActivedForceButtonEffect() && board.stageNum > lastStageOfFreeShakes) {
    ui.shake.ShowMoveMinusEffect(true);
    FinishTurn();
  }
  game.well.hint.ResetFindMatchWaitTime(true);
  ui.shake.SetActiveForceButtonEffect(false);
  game.well.Shake();
}

bool Limits::MayShake() const {
  const BoardState& board = game.board;
  // Also refuses during the last look at the goals, when isWaitGameOver is set, and while
  // checkList still holds balls.
  return board.isPlayable && board.isGameMode && board.checkList.empty() && !board.isWaitGameOver &&
         !board.isStageClear;
}

// True takes one step off the gauge, false empties it. FinishTurn fills it again.
void Limits::UseShuffle(bool isShotClick) {
  SetShuffleGauge(isShotClick ? shuffleGaugeValue - 1 : 0);
}

void Limits::ResetShuffleGauge() { SetShuffleGauge(DataMaster::shuffleValueMax); }

void Limits::SetShuffleGauge(float value) {
  shuffleGaugeValue = value;
  UIManager::GetInstance()->shake.DrawShuffleGauge(value);
}

}  // namespace dw

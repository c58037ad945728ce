/*
 * Takes a stage from a spent limit to the game over, or back into play. The last look waits for
 * the well to calm down and checks the goals once more; a ranked game then goes to RankedGame,
 * another to GameSetReady and GameOver. GameOver chooses by retryCount in game.board: below zero
 * the loss is final, otherwise a continue is offered. A continue raises that count, sets a fresh
 * limit and ends in ResumePlay. isDecided tells whether a late goal may still win, and it is false
 * while the offer of an ordinary stage stands.
 */
#include "rules/stage_loss.h"

#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "platform/scene.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace dw {
namespace {

constexpr int continueTurns = 5;
constexpr int continueSeconds = 15;
constexpr int lastStageWithoutAds = 4;

}  // namespace

void StageLoss::CheckGameOver() {
  if (!game.board.isWaitGameOver) game.Start(PlayWaitCheckGameOver());
}

// A blast or chain of the last moment may still meet every goal.
Sequence StageLoss::PlayWaitCheckGameOver() {
  BoardState& board = game.board;
  // Set before the first wait: it blocks a second look and makes MayShake refuse. It is cleared
  // only after the goals have been checked.
  board.isWaitGameOver = true;
  if (!board.checkList.empty()) game.well.stroke.UnMarkAll();
  game.well.hint.ResetFindMatchWaitTime(false);
  co_await game.WaitForCalm(0.1f);
  co_await Seconds(1);
  game.goals.CheckCompleteAllGoal();
  board.isWaitGameOver = false;
  // Meanwhile the stage may have been won, or the hint may have given it up.
  if (board.isStageClear || !board.isGameMode) co_return;

  game.limits.HideWarningEffect();
  // Changes only the drawn figure. After a time bomb board.leftTurn may still be above zero.
  UIManager::GetInstance()->limit.DrawLeftTurn(0);
  // A stage whose ClearAllStar goal is unmet gets no continue. The event is sent here because
  // PlayGameOver sends none, while PlayContinueOffer sends its own.
  if (!game.goals.IsClear(GoalType::ClearAllStar)) {
    BarContinue();
    game.SendStageEvent(AnalyticsType::stage_Gameover);
  }
  if (board.IsRanked()) {
    game.ranked.FinishRankGame();
  } else {
    GameSetReady();
  }
}

// GameOver takes any count below zero as final, and PlayFinishRankGame makes its offer only at
// exactly zero.
void StageLoss::BarContinue() { game.board.retryCount = -1; }

void StageLoss::GameSetReady() { game.Start(PlayGameSetReady()); }

Sequence StageLoss::PlayGameSetReady() {
  UIManager& ui = *UIManager::GetInstance();
  ClosePopups();
  game.SetGamePlayable(false);
  game.well.stroke.UnMarkAll();
  ui.marks.ClearChainEffect();
  ui.shake.SetActiveForceButtonEffect(false);
  ui.banners.SetActiveTimeUpText(false);
  // A won stage leaves here, before the failure is counted.
  if (game.board.isStageClear) {
    co_await game.well.bombs.ClearAllBombPlay();
    co_return;
  }
  // Stored before the offer appears, so leaving the game at that point still counts as a failure.
  // StageResult::SaveGameData sets the count back to 0 on a win.
  game.scene.store.SetInt(StoreKeys::failCount, ++game.board.failCount);
  game.scene.store.Save();
  GameOver();
}

void StageLoss::ClosePopups() {
  UIManager& ui = *UIManager::GetInstance();
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  game.lessons.Abandon();
  ui.pause.HideGamePauseUI();
  ui.tip.SetActiveTipPopup(false);
  ui.items.HideItemInfoFrame();
  profile.itemAdd.HideItemAddPopup();
  profile.charge.HideChargePopup();
  profile.book.HideCollectRewardPopup();
}

void StageLoss::GameOver() {
  UIManager& ui = *UIManager::GetInstance();
  game.board.isGameMode = false;
  ui.SetActiveAllBlackFrame(false);
  ui.SetActiveBlackFrame(true);
  // Any count from zero up brings the offer, so here one continue doesn't rule out the next.
  game.Start(game.board.retryCount < 0 ? PlayGameOver() : PlayContinueOffer());
}

Sequence StageLoss::PlayContinueOffer() {
  const BoardState& board = game.board;
  UIManager& ui = *UIManager::GetInstance();
  game.SendStageEvent(AnalyticsType::stage_Gameover);
  AudioManager::GetInstance()->PlayContinueBgm();
  co_await NextFrame();
  // A goal met during the frame just waited for wins the stage, and the offer then stays away.
  if (board.isStageClear) co_return;
  if (board.isComboMode && board.comboCountTemp > 0) {
    ui.marks.SetComboEffect(true, board.comboCountTemp);
  }
  ui.continueOffer.ShowGameContinueUI(board.limitType, RankGameType::End, 0, 0);
}

void StageLoss::WithdrawOffer() {
  UIManager& ui = *UIManager::GetInstance();
  if (!ui.IsActivedContinuePopup()) return;
  ui.continueOffer.HideGameContinueUI();
  // The charge popup may be open on top of the offer, as OnClickedContinueButton shows it when
  // gold is short.
  PlayerInfoManager::GetInstance()->charge.HideChargePopup();
  ui.SetActiveAllBlackFrame(false);
  game.start.PlayGameMusic();
}

Sequence StageLoss::PlayGameOver() {
  UIManager& ui = *UIManager::GetInstance();
  // Set before the wait below, so that a goal met in that frame no longer wins.
  isDecided = true;
  AudioManager::GetInstance()->PlayFailBgm();
  ui.marks.SetComboEffect(false, 0);
  game.result.ClearEffects();
  game.well.scene.HideFrames();
  co_await NextFrame();
  ui.gameOver.ShowGameOverUI();
  game.result.SendItemEvents();
}

void StageLoss::OnClickedContinueButton() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const int price =
      game.board.IsRanked() ? DataMaster::rankContinueValue : DataMaster::continueValue;
  // Gold equal to the price is enough. With less, the offer stays open behind the charge popup and
  // nothing is spent.
  if (profile.wallet.Gold() < price) {
    profile.charge.ShowChargePopup();
    return;
  }
  game.SendStageEvent(AnalyticsType::Stage_Continue_UI_gold);
  profile.wallet.UseGold(price);
  Continue(false);
}

void StageLoss::OnClickedGiveUpButton() {
  UIManager& ui = *UIManager::GetInstance();
  // A video's continue may be on its way; it must not revive a stage that has been given up.
  game.StopSequence(continuing);
  ui.continueOffer.HideGameContinueUI();
  // A ranked game has no game over screen: the bombs left in the well are cleared, and retryCount
  // stays as it is.
  if (game.board.IsRanked()) {
    ui.SetActiveAllBlackFrame(false);
    game.Start(game.well.bombs.ClearAllBombPlay());
    return;
  }
  game.SendStageEvent(AnalyticsType::Stage_Continue_UI_GiveUp);
  // Without this GameOver would see a count of zero or more and make the same offer again.
  BarContinue();
  GameOver();
}

void StageLoss::Continue(bool isDelay) {
  // Ends a continue that is still running, so that two can't overlap. The id kept below is also
  // what OnClickedGiveUpButton stops.
  game.StopSequence(continuing);
  continuing = game.Start(PlayContinue(isDelay));
}

Sequence StageLoss::PlayContinue(bool isDelay) {
  BoardState& board = game.board;
  UIManager& ui = *UIManager::GetInstance();
  // Holds until ResumePlay clears it, so a late goal can't win between the accepted offer and the
  // return to play.
  isDecided = true;
  if (isDelay) co_await Seconds(0.5f);
  // Comes after the delay, so a continue stopped during that half second isn't counted and costs
  // no star.
  ++board.retryCount;
  ui.continueOffer.HideGameContinueUI();
  ui.SetActiveAllBlackFrame(false);
  AudioManager::GetInstance()->StopBgm();
  // The limit is set, not added to: after a bomb with 8 turns left, say, the count would become 5.
  // A timed stage shows its start banner now, a turn stage one second later in ResumePlay.
  if (board.limitType == LimitType::Time) {
    game.limits.SetLeftTime(continueSeconds);
    game.start.ShowStartUI();
  } else {
    game.limits.SetLeftTurn(continueTurns);
  }
  co_await Seconds(0.2f);
  AdManager::GetInstance()->rewardVideo.OnFinishedRewardAd();
  co_await Seconds(0.8f);
  ResumePlay();
  co_await Seconds(1);

  // The clock starts one second after ResumePlay has given the well back, so that second isn't
  // charged to the player.
  game.counters.StartTimeCounter();
  if (board.bossBall) ui.goals.SetBosssGoalUI(board.leftBoss, board.bossHp);
  if (board.IsRanked()) {
    const auto event = AnalyticsType::Stage_Rank_MoveScore_Continue + board.rankGameType;
    AnalyticsManager::GetInstance()->SendAnalyticsEvent(event);
  }
}

void StageLoss::ResumePlay() {
  BoardState& board = game.board;
  game.start.PlayGameMusic();
  if (board.limitType == LimitType::Turn) game.start.ShowStartUI();
  // Both flags must be down before the goals are checked at the end, where a goal met in the
  // meantime can count.
  board.isStageClear = isDecided = false;
  game.SetGamePlayable(true);
  board.isGameMode = true;
  UIManager::GetInstance()->shake.SetActiveForceButtonEffect(false);
  game.counters.StartScoreCounter();
  game.well.hint.ResetFindMatchWaitTime(false);
  if (board.isComboMode && board.comboCountTemp > 0) {
    // The combo goes on from its best count; restarting its timer adds the one taken off here.
    board.comboCount = board.comboCountTemp - 1;
    board.comboTimeCounter = board.comboTimeMax;
    game.well.chain.RestartComboCounter();
  }
  game.goals.CheckCompleteAllGoal();
}

void StageLoss::OnClickedRetryButton() { game.Start(PlayRetryButton()); }

Sequence StageLoss::PlayRetryButton() {
  UIManager& ui = *UIManager::GetInstance();
  game.SendStageEvent(AnalyticsType::Stage_Fail_UI_ReGame);
  ui.gameOver.HideGameOverUI();
  ui.pause.HideGamePauseUI();
  ui.SetActiveAllBlackFrame(true);
  // Stages 1 to 4 retry at once; from stage 5 an advertisement is loaded and given half a second.
  if (game.board.stageNum > lastStageWithoutAds) {
    AdManager::GetInstance()->LoadInterstitialRankAD();
    co_await Seconds(0.5f);
  }
  game.Retry();
}

void StageLoss::OnClickedCloseFailUIButton() {
  game.SendStageEvent(AnalyticsType::Stage_Fail_UI_Close);
}

}  // namespace dw

/*
 * Draws the plates of a ranked game, ends it and shows its result. Value and Record pick the
 * figure that the mode is measured by, and the continue offer and the result both compare those
 * two. StageLoss calls FinishRankGame after its last look at the goals; StageResult::GameClear
 * starts PlayRankGameResultEffect. Between them, retryCount in game.board decides whether a
 * continue is offered.
 */
#include "rules/ranked_game.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "services/analytics_manager.h"
#include "services/gpg_manager.h"

namespace dw {

// Every plate starts from nothing, and only the mode's own shows its record, so that no figure
// of an earlier game is left behind on a hidden plate.
void RankedGame::ResetRankScoreCountUI() {
  UIManager::GetInstance()->rankGoal.SetRankGameGoalUI(game.board.rankGameType);
  RefreshTargetRankScoreUI();
  RefreshTargetRankLinkUI();
  RefreshTargetRankComboUI();
}

void RankedGame::RefreshTargetRankScoreUI() {
  RankGoal& goal = UIManager::GetInstance()->rankGoal;
  goal.SetTargetRankScore(0);
  goal.SetBestRankScore(RecordIf(RankMeasure::Score));
}

void RankedGame::RefreshTargetRankLinkUI() {
  UIManager& ui = *UIManager::GetInstance();
  ui.rankGoal.SetTargetRankLink(0);
  // The gauge is switched on and set to zero only in a mode ranked by link; the other modes leave
  // it untouched here.
  if (game.board.IsRankedByLink()) {
    ui.linkGauge.SetActiveOverLinkGauge(true);
    ui.linkGauge.SetOverLinkGauge(0, DataMaster::matchSuccessCount);
    ui.linkGauge.SetOverLinkGaugeIconRank();
  }
  ui.rankGoal.SetBestRankLink(RecordIf(RankMeasure::Link));
}

void RankedGame::RefreshTargetRankComboUI() {
  RankGoal& goal = UIManager::GetInstance()->rankGoal;
  goal.SetTargetRankCombo(0);
  goal.SetBestRankCombo(RecordIf(RankMeasure::Combo));
}

// Combo and link read their figures from the board; any other measure falls back to the player's
// score.
int RankedGame::Value() const {
  const BoardState& board = game.board;
  switch (board.RankedBy()) {
    case RankMeasure::Combo: return board.comboCountTemp;
    case RankMeasure::Link: return board.maxLinkCount;
    default: return PlayerInfoManager::GetInstance()->Score();
  }
}

int RankedGame::Record() const {
  return PlayerInfoManager::GetInstance()->ranks.RankRecord(game.board.rankGameType);
}

int RankedGame::RecordIf(RankMeasure measure) const {
  return game.board.RankedBy() == measure ? Record() : 0;
}

void RankedGame::FinishRankGame() { game.Start(PlayFinishRankGame()); }

Sequence RankedGame::PlayFinishRankGame() {
  UIManager& ui = *UIManager::GetInstance();
  const BoardState& board = game.board;
  game.loss.ClosePopups();
  game.win.StopPlay();
  co_await Seconds(0.5f);
  AudioManager::GetInstance()->PlayClearSE();
  ui.banners.SetRankGameWinTextAnim(true);
  co_await Seconds(1.5f);
  ui.banners.SetActiveRankGameWinText(false);
  ui.marks.SetComboEffect(false, 0);

  // Zero means no continue has been used. It is 1 after a continue and -1 once barred, and both go
  // straight to giving up, which for a ranked game clears the bombs instead of showing the game
  // over.
  if (board.retryCount == 0) {
    ui.continueOffer.ShowGameContinueUI(board.limitType, board.rankGameType, Record(), Value());
  } else {
    game.loss.OnClickedGiveUpButton();
  }
}

Sequence RankedGame::PlayRankGameResultEffect() {
  UIManager& ui = *UIManager::GetInstance();
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  const RankGameType mode = game.board.rankGameType;
  const int value = Value();
  // Read before SetRankScore below, so the popup gets the record that was beaten, not the new one.
  const int record = Record();
  // A tie is no new record: 500 against 500 keeps the old one.
  const bool isNewRecord = value > record;
  // The mode is added to the first event, so the ranked events must follow one another in the
  // order of RankGameType.
  AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::Stage_Rank_MoveScore_Clear +
                                                      mode);

  if (isNewRecord) {
    AudioManager::GetInstance()->PlayGradeUpSE();
    profile.ranks.SetRankScore(mode, value);
  } else {
    AudioManager::GetInstance()->PlayRankWinBgm();
  }
  ui.rankClear.ShowRankStageClearUI(mode, isNewRecord, value, record);
  profile.topBar.ShowHeartUI();
  co_await Seconds(0.5f);
  ui.banners.SetActiveMissionClearEffect(isNewRecord);
}

void RankedGame::OnClickedShowMyRankButton() {
  if (game.board.IsRanked()) GPGManager::GetInstance()->ShowLeaderBoardRank();
}

}  // namespace dw

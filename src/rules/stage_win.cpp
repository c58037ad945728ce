/*
 * Runs what follows a cleared mission step. StageClear starts a sequence that ends play, waits for
 * the well to calm down, and then either announces the next step or, after the last one, pays a
 * bonus for the unused limit. That bonus is points first and then bombs placed in the well, after
 * which the game is set. The steps talk through the shared board state, above all isStageClear,
 * which StopPlay raises before the first wait.
 */
#include "rules/stage_win.h"

#include <algorithm>
#include <cmath>

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "services/analytics_type.h"

namespace dw {
namespace {

constexpr int bonusBombCountMax = 5;
constexpr int secondsPerSpareTurn = 3;
constexpr int spareTurnScore = 200;
constexpr int allClearScore = 2500;
constexpr int testWinScore = 100;
constexpr std::array stagesWithoutBonusBombs{42, 45};

// Every two spare turns beyond `threshold` make one of the bombs a size larger. Halves round to
// the even number.
int UpgradeCount(int spare, int threshold) {
  return std::clamp(static_cast<int>(std::lrint((spare - threshold) * 0.5)), 0, bonusBombCountMax);
}

}  // namespace

// With 12 spare, five bombs are made and 3.5 upgrades round to 4, giving four BombM and one BombS.
// With 19, all five reach BombM and two go on to BombL. Up to 5 spare both upgrade counts are 0,
// so the fills can't run past a shorter list.
std::vector<BombType> BonusBombs(int spare) {
  std::vector<BombType> bombs(std::clamp(spare, 0, bonusBombCountMax), BombType::BombS);
  std::fill_n(bombs.begin(), UpgradeCount(spare, 5), BombType::BombM);
  std::fill_n(bombs.begin(), UpgradeCount(spare, 15), BombType::BombL);
  return bombs;
}

void StageWin::StageClear() { game.Start(PlayStageClear()); }

void StageWin::TestWin() {
  // Keeps a win that is already under way from being scored and started again.
  if (game.board.isStageClear) return;
  PlayerInfoManager::GetInstance()->AddScore(testWinScore);
  if (game.board.IsRanked()) {
    game.ranked.FinishRankGame();
  } else {
    StageClear();
  }
}

void StageWin::StopPlay() {
  UIManager& ui = *UIManager::GetInstance();
  game.board.isStageClear = true;
  game.SetGamePlayable(false);
  game.limits.HideWarningEffect();
  ui.marks.ClearChainEffect();
  ui.shake.SetActiveForceButtonEffect(false);
  ui.SetActiveBlackFrame(true);
}

Sequence StageWin::PlayStageClear() {
  UIManager& ui = *UIManager::GetInstance();
  game.loss.WithdrawOffer();
  StopPlay();
  game.lessons.Abandon();
  ui.marks.SetComboEffect(false, 0);
  ui.goals.SetActiveAllMissionClearMark(true);
  co_await Seconds(0.2f);
  co_await game.WaitForCalm(0.2f);
  // Steps before the last end here, without a bonus, so the limit is turned into points just once
  // per stage.
  if (game.board.missionStep < game.MissionStepMax()) {
    co_await PlayStepClear();
    co_return;
  }

  co_await Seconds(0.5f);
  game.SendStageEvent(AnalyticsType::stage_Clear_Event);
  AudioManager::GetInstance()->PlayClearSE();
  ui.banners.ShowClearCharEffect();
  co_await Seconds(0.25f);
  ui.status.SetMissionStepUI(game.board.missionStep + 1, game.MissionStepMax());
  co_await Seconds(1.25f);
  co_await PlayBonus();
  // Goes to the loss rules directly, because FlowLink::GameSetReady ignores the call once
  // isStageClear is set.
  game.loss.GameSetReady();
}

Sequence StageWin::PlayStepClear() {
  auto& banners = UIManager::GetInstance()->banners;
  AudioManager::GetInstance()->PlayClearSE();
  banners.SetActiveLevelUpText(true);
  co_await Seconds(1);
  banners.SetActiveLevelUpText(false);
  game.NextMission();
}

// Turns what is left of the limit into points and bombs.
Sequence StageWin::PlayBonus() {
  const BoardState& board = game.board;
  const bool countsTurns = board.limitType == LimitType::Turn;
  // Whole division drops a started spell: 20 seconds make 6 spare, worth 1200 points. An overrun
  // limit counts as 0.
  const int spare =
      std::max(countsTurns ? board.leftTurn : board.leftTime / secondsPerSpareTurn, 0);
  const bool isAllClear = game.stage().goalTypes.contains(GoalType::ClearAllStar);
  PlayerInfoManager::GetInstance()->AddScore(spare * spareTurnScore +
                                             (isAllClear ? allClearScore : 0));
  UIManager::GetInstance()->limit.ShowLimitDiscount();

  // The points are already paid by now, so these cases lose just the bombs.
  if (spare == 0 || board.ballList.empty() ||
      std::ranges::count(stagesWithoutBonusBombs, board.stageNum) > 0) {
    co_await Seconds(0.5f);
  } else {
    co_await PlayBonusBombs(BonusBombs(spare));
  }
}

// Only places the bombs: they go off with any others when the stage is set.
Sequence StageWin::PlayBonusBombs(std::vector<BombType> bombs) {
  UIManager& ui = *UIManager::GetInstance();
  Well& well = game.well;
  // If balls were not being replaced, the well is first filled up to its total, and the switch
  // stays on afterwards.
  if (!std::exchange(game.board.isEnableRebornBall, true)) {
    const int ballCount = static_cast<int>(game.board.ballList.size());
    well.spawner.CreateNormalBalls(well.spawner.totalBallCount - ballCount);
  }
  ui.banners.SetActiveFeverTimeText(false);
  ui.SetActiveBlackFrame(false);
  for (BombType size : bombs) {
    // Without a free site the bomb is dropped, but its pause still passes.
    if (Ball* site = well.specials.PickBombSite()) well.bombs.CreateBomb(*site, size, false);
    co_await Seconds(0.2f);
  }
  ui.SetActiveBlackFrame(true);
}

}  // namespace dw

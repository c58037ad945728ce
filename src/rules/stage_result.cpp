/*
 * Turns a finished stage into stars, gold, achievements and the clear popup, then leads on to the
 * next stage. GameClear is the entry: a ranked game goes to RankedGame for its result, any other
 * is reported, rated, shown and saved in that order. The order matters, because the popup and the
 * payment both work from the star count stored before this win. The buttons act later, and
 * isOpenNextStage keeps repeated presses from moving the player on twice.
 */
#include "rules/stage_result.h"

#include <algorithm>

#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "platform/scene.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"
#include "profile/saturating.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/analytics_type.h"
#include "services/gpg_manager.h"

namespace dw {
namespace {

// Reached when the figure is at least the threshold. The achievement number is also the index into
// isAchievementSent, a bitset of 17, so it can't go above 16.
struct Milestone {
  int threshold;
  int achievement;
};

constexpr Milestone stageMilestones[] = {{10, 6},    {50, 7},    {100, 8},   {200, 9},
                                         {300, 10},  {700, 11},  {1000, 12}, {1300, 13},
                                         {1500, 14}, {1700, 15}, {2000, 16}};
constexpr Milestone rescueMilestones[] = {{10000, 5}, {5000, 4}, {1000, 3}, {500, 2}, {100, 1}};

// Gold for the first, second and third star. The popup names one coin less than is paid.
using StarGold = std::array<int, DataMaster::maxStarCount>;
constexpr StarGold shownGold{2, 5, 8};
constexpr StarGold paidGold{3, 5, 8};

constexpr int highScore = 3500;  // Counts toward the stars,
constexpr int lateStage = 400;   // as does a stage beyond this one.
constexpr int firstStageWithAds = 5;
constexpr std::array stagesWithoutReview{30, 50};

// Adds up the gold of the stars from preStars up to stars. Going from 1 to 3 pays 5 + 8 = 13; from
// 0 to 3 it pays 16 and shows 15. A negative stored count is taken as 0, and no improvement gives
// 0. The star count must not exceed the length of the array.
int GoldForNewStars(const StarGold& gold, int preStars, int stars) {
  int sum = 0;
  for (int star = std::max(preStars, 0); star < stars; ++star) sum += gold[star];
  return sum;
}

void GetCoin(int count) { PlayerInfoManager::GetInstance()->wallet.AddGold(count); }

}  // namespace

void StageResult::GameClear() {
  BoardState& board = game.board;
  board.isGameMode = false;
  ClearEffects();
  UIManager::GetInstance()->SetActiveAllBlackFrame(true);
  if (board.IsRanked()) {
    game.Start(game.ranked.PlayRankGameResultEffect());
  } else {
    ReportProgress();
    // Read before SaveGameData overwrites it; afterwards every star would look already owned.
    const int preStars = game.scene.store.GetInt(StoreKeys::StageStar(board.stageNum));
    const int stars = AfterContinues(StarsByLimit());
    ShowClearPopup(stars, preStars);
    // Stage 1 stores the full number of stars, less one after a continue, whatever the limit left
    // over. The popup shows the stars by limit.
    SaveGameData(board.stageNum == 1 ? AfterContinues(DataMaster::maxStarCount) : stars, preStars);
    // The star box's counter steps back, so that the popup's stars can fly in one by one.
    if (preStars < stars) {
      PlayerInfoManager::GetInstance()->starRewards.ChangeStarRewardTextGame(preStars - stars);
    }
  }
  SendItemEvents();
}

void StageResult::ClearEffects() {
  UIManager::GetInstance()->release.ClearAllReleaseEffect();
  game.well.effects.ClearAllDestroyEffect();
  game.well.effects.ClearAllBombEffect();
}

void StageResult::SendItemEvents() {
  for (int item = 0; item < DataMaster::itemTypeCount; ++item) {
    // One event for each kind, however often it was used. The item number is added to the first
    // event, so the events must keep the order of the item types.
    if (game.board.itemUseCounts[item] == 0) continue;
    game.SendStageEvent(AnalyticsType::Stage_item_01Hammer + item);
  }
}

void StageResult::ReportProgress() {
  const BoardState& board = game.board;
  Store& store = game.scene.store;
  // This stage's rescues are added first, so they count toward the milestones below. The sum
  // saturates instead of overflowing. The store is saved later, in SaveGameData.
  const int totalRescued =
      SaturatingSum(store.GetInt(StoreKeys::totalRescueStar), board.rescueStarCount);
  store.SetInt(StoreKeys::totalRescueStar, totalRescued);
  // Every threshold passed is tried, not just the highest: stage 120 asks for achievements 6, 7
  // and 8. UnlockOnce drops those already sent.
  for (const auto [threshold, achievement] : stageMilestones) {
    if (board.stageNum >= threshold) UnlockOnce(achievement);
  }
  for (const auto [threshold, achievement] : rescueMilestones) {
    if (totalRescued >= threshold) UnlockOnce(achievement);
  }
  GPGManager::GetInstance()->AddScoreToLeaderBoardStage(board.stageNum);
}

// A player who is signed out gets the achievement with the first win after signing in.
void StageResult::UnlockOnce(int achievement) {
  GPGManager& games = *GPGManager::GetInstance();
  if (isAchievementSent[achievement] || !games.Authenticated()) return;
  isAchievementSent[achievement] = true;
  games.OnUnlockAchievement(achievement);
}

int StageResult::StarsByLimit() const {
  if (game.stage().goalTypes.contains(GoalType::ClearAllStar)) return DataMaster::maxStarCount;
  const BoardState& board = game.board;
  // A turn left counts double. With 4 turns left the value is 8, a score of 3500 makes it 9, and a
  // stage above 400 makes it 10; GetStarNum turns that into stars.
  int value = board.limitType == LimitType::Turn ? 2 * board.leftTurn : board.leftTime;
  if (PlayerInfoManager::GetInstance()->Score() >= highScore) ++value;
  if (board.stageNum > lateStage) ++value;
  return PlayerInfoManager::GetStarNum(value);
}

// Any number of continues costs one star, but never the last.
int StageResult::AfterContinues(int stars) const {
  // Three stars become two after one continue or several; a single star stays one.
  return std::max(game.board.retryCount > 0 ? stars - 1 : stars, 1);
}

void StageResult::ShowClearPopup(int stars, int preStars) {
  UIManager& ui = *UIManager::GetInstance();
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // The popup names no gold unless IsNewStageClear holds. The payment in SaveGameData goes by the
  // star counts alone.
  const int getCoin = game.IsNewStageClear() ? GoldForNewStars(shownGold, preStars, stars) : 0;
  ui.clear.ShowStageClearUI(profile.Score(), getCoin, stars, preStars);
  profile.topBar.ShowHeartUI();

  // Relies on running before SaveGameData, which adds this win's stars to the star rewards.
  const bool pointsAtStarBox =
      game.board.stageNum == 1 && profile.starRewards.StarRewardCountNum() == 0;
  profile.ShowNatieAdFrame(!pointsAtStarBox);
  ui.clear.SetActiveStarRewardTutoFrame(pointsAtStarBox);
  ui.banners.SetActiveMissionClearEffect(true);
  AudioManager::GetInstance()->PlayWinBgm();
}

// Only stars above the stored count pay, so a replay pays for its improvement alone.
void StageResult::SaveGameData(int stars, int preStars) {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  Store& store = game.scene.store;
  const int stageNum = game.board.stageNum;
  // A replay with fewer or equal stars leaves the stored count alone, so it can't fall.
  if (preStars < stars) {
    GetCoin(GoldForNewStars(paidGold, preStars, stars));
    store.SetInt(StoreKeys::StageStar(stageNum), stars);
    GameProgress::GetInstance()->InputData(stageNum, stars);
  }
  profile.starRewards.AddStarReward(std::max(stars - preStars, 0));
  game.board.failCount = 0;
  store.SetInt(StoreKeys::failCount, 0);
  store.Save();
}

void StageResult::OnClickedNextStageButton() {
  game.SendStageEvent(AnalyticsType::Stage_Clear_UI_Next);
  if (game.board.stageNum < DataMaster::stageCount) {
    game.Start(PlayOpenNextStageInfo());
  } else {
    MenuManager::GetInstance()->stageSwitch.OnClickStageEndButton();
  }
}

Sequence StageResult::PlayOpenNextStageInfo() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  MenuManager& menus = *MenuManager::GetInstance();
  AdManager& ads = *AdManager::GetInstance();
  UIManager::GetInstance()->clear.SetActiveGameClearFrame(false);
  // The exchange returns the old flag, so only the first press moves to the next stage. Later
  // presses open the same one, until Init clears the flag.
  if (!std::exchange(isOpenNextStage, true)) profile.SetNextStageInit();

  const int nextStage = profile.StageNum;
  if (nextStage >= firstStageWithAds) ads.LoadInterstitialAD();
  co_await Seconds(0.5f);
  // A count of 0 means that an advertisement has just been shown.
  if (nextStage >= firstStageWithAds && ads.GetAdCount() == 0) co_await Seconds(0.5f);

  profile.topBar.ShowHeartUI();
  // Before stages 30 and 50 the review popup is passed over: its counter is raised and the stage's
  // info opens directly.
  if (std::ranges::count(stagesWithoutReview, nextStage) > 0) {
    menus.review.AddReviewCounter();
    menus.info.OnClickedPopupItemButton(nextStage);
  } else {
    menus.review.ShowReviewPopup();
  }
}

void StageResult::OnClickedCloseClearUIButton() {
  game.SendStageEvent(AnalyticsType::Stage_Clear_UI_Close);
}

void StageResult::OnClickedStarRewardTutoButton() {
  UIManager::GetInstance()->clear.SetActiveStarRewardTutoFrame(false);
  PlayerInfoManager::GetInstance()->starBox.OnClickedGetStarReward();
}

}  // namespace dw

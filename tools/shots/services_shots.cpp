/*
 * Pictures what the ad, games account, cloud save and review services put on the screen. The
 * scripts call the managers directly instead of playing up to the moment when the game would, then
 * run the game for a set time and show the result. Where one script goes through several screens,
 * it presses the back key or taps a button to get from one to the next.
 */
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/gpg_manager.h"
#include "shots/hud_scenes.h"
#include "shots/studio.h"

namespace dw {
namespace {

constexpr float settleSeconds = 0.8f;

AdManager& Ads() { return *AdManager::GetInstance(); }
MenuManager& Menu() { return *MenuManager::GetInstance(); }

void ShootInterstitials(Studio& studio) {
  studio.Shot("ad-interstitial", {.network = {}}, [&](HeadlessGame& game) {
    // Shown before any time is run, so this is the state the new game starts in.
    studio.Show("title", game);
    game.PressBackKey();
    game.Run(2);
    Ads().LoadInterstitialRankAD();
    game.Run(settleSeconds);
    studio.Show("rank", game);
    game.PressBackKey();
    // This call and the next go together: the count goes up before the ad is asked for.
    Ads().AddADCount();
    Ads().LoadInterstitialAD();
    game.Run(settleSeconds);
  });
}

void ShootOtherAds(Studio& studio) {
  studio.Shot("ad-video", {}, [&](HeadlessGame& game) {
    Ads().rewardVideo.Offer(AdRequestType::HeartCharge);
    // The pauses add up: the pictures come 2.2, 2.9 and 4.7 seconds after the offer.
    game.Run(2.2f);
    studio.Show("chain", game);
    game.Run(0.7f);
    studio.Show("marble", game);
    game.Run(1.8f);
  });
  studio.Shot("ad-quit", {}, [](HeadlessGame& game) {
    game.PressBackKey();
    game.Run(settleSeconds);
  });
  studio.Shot("ad-native", HudScenes::With({HudScenes::ChestStage()}), [](HeadlessGame& game) {
    HudScenes::Begin(game);
    GameMaster::GetInstance()->win.TestWin();
    // Winning plays out over some time, so the script waits for the button to be reachable, with a
    // limit of 60 instead of the default.
    game.RunUntil([&] { return game.IsReachable(UIManager::GetInstance()->clear.nextButton); }, 60);
    game.Run(settleSeconds);
  });
}

void ShootGamesService(Studio& studio) {
  studio.Shot("service", {}, [&](HeadlessGame& game) {
    GPGManager& account = *GPGManager::GetInstance();
    // Logging in comes before the scores and achievements, and gets time to finish.
    account.LoginScoreboard(GPGManager::FollowUp::None);
    game.Run(settleSeconds);
    for (int stage : {48, 50, 51, 52}) account.AddScoreToLeaderBoardStage(stage);
    for (int num : {1, 2, 3, 6, 7}) account.OnUnlockAchievement(num);
    game.Run(settleSeconds);
    studio.Show("unlocked", game);
    game.Run(2);
    account.ShowLeaderBoard();
    game.Run(settleSeconds);
    studio.Show("leaderboard", game);
    // Leaves the leaderboard before the achievements are opened.
    game.PressBackKey();
    account.ShowAchievements();
    game.Run(settleSeconds);
  });
}

void ShootPrompts(Studio& studio) {
  studio.Shot("cloud", {}, [&](HeadlessGame& game) {
    CloudSave& cloud = Menu().cloudSave;
    cloud.ShowSaveQuestionPopup();
    game.Run(3);
    studio.Show("save", game);
    // The tap needs the question popup still open, and the load question comes only after the
    // saved state has been shown.
    game.Tap(cloud.view.saveButton);
    game.Run(1.5f);
    studio.Show("saved", game);
    cloud.ShowLoadQuestionPopup();
    game.Run(settleSeconds);
    studio.Show("load", game);
    game.Tap(cloud.view.loadButton);
    game.Run(1.5f);
  });
  studio.Shot("review", {.profile = {{"ReviewCounter", 13}}}, [](HeadlessGame& game) {
    Ads().AddADCount();
    Menu().review.ShowReviewPopup();
    game.Run(settleSeconds);
  });
}

}  // namespace

void ShootServices(Studio& studio) {
  ShootInterstitials(studio);
  ShootOtherAds(studio);
  ShootGamesService(studio);
  ShootPrompts(studio);
}

}  // namespace dw

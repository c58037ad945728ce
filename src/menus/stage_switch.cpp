/*
 * Moves between the menus and a stage: fade to black, swap what is shown while it is dark, fade
 * back. The ways into a stage all end in ChangeGameMode, and OnClickStageEndButton leads back to
 * the map while a second sequence loads the advertisements. The profile's stage number must be set
 * before the change begins, as the sequences read it from there.
 */
#include "menus/stage_switch.h"

#include "data/audio_manager.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "services/ad_manager.h"
#include "services/analytics_manager.h"

namespace dw {
namespace {

constexpr int lastStageWithoutAds = 4;

}  // namespace

void StageSwitch::StageStart() {
  // The block lasts through the whole stage; PlayStageEndChange lifts it once the map is visible
  // again. The wait frame goes sooner, as soon as the stage is shown.
  PlayerInfoManager::GetInstance()->IsBackKeyBlock = true;
  menus.frames.SetWaitFrameInvisible(true);
  ChangeGameMode();
}

void StageSwitch::ChangeGameMode() { menus.Start(PlayChangeGameMode()); }

Sequence StageSwitch::PlayStageStart() {
  co_await Seconds(0.75f);
  ChangeGameMode();
}

Sequence StageSwitch::PlayFastStart() {
  co_await Seconds(1);
  PlayerInfoManager::GetInstance()->InitStageInfo(1);
  ChangeGameMode();
}

void StageSwitch::OnClickStageEndButton() {
  menus.frames.SetWaitFrameInvisible(true);
  LoadEndGameAd();
  menus.Start(PlayStageEndChange());
}

void StageSwitch::LoadEndGameAd() { menus.Start(PlayLoadEndGameAd()); }

void StageSwitch::ShowStageObjects(bool isOn) {
  menus.objMainMenuUI.SetActive(!isOn);
  objMainGame.SetActive(isOn);
  objMainGameUI.SetActive(isOn);
}

Sequence StageSwitch::PlayChangeGameMode() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  AdManager::GetInstance()->HideQuitBannerAD();
  menus.Start(menus.frames.PlayFadeIn(0));
  // The fade runs as a sequence of its own, so this wait is what keeps the swap below out of
  // sight.
  co_await Seconds(MenuFrames::fadeSeconds);

  menus.info.Hide();
  menus.rankInfo.OnClickedHideInfoRankButton();
  menus.rankSelect.OnClickedHideRankGameSelectButton();
  profile.topBar.HideHeartUI();
  ShowStageObjects(true);
  menus.frames.SetWaitFrameInvisible(false);
  if (profile.StageNum == 1) {
    AnalyticsManager::GetInstance()->SendAnalyticsEvent(AnalyticsType::stage_start1);
  }
  // Without a GameMaster the stage's objects are still shown, but no game starts.
  if (GameMaster* game = GameMaster::GetInstance()) game->StartGame();
  co_await Seconds(0.25f);

  menus.Start(menus.frames.PlayFadeOut(0));
}

Sequence StageSwitch::PlayStageEndChange() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  menus.Start(menus.frames.PlayFadeIn(0));
  co_await Seconds(MenuFrames::fadeSeconds);

  // The stage is ended before ShowStageObjects hides its objects.
  if (GameMaster* game = GameMaster::GetInstance()) game->EndStage();
  menus.OnClickClosePopupButton();
  menus.frames.SetAllBlackFrame(true);
  ShowStageObjects(false);
  menus.frames.SetWaitFrameInvisible(false);
  menus.map.InitStageSlots();
  co_await Seconds(0.2f);

  menus.Start(menus.frames.PlayFadeOut(0));
  co_await Seconds(MenuFrames::fadeSeconds);

  profile.IsBackKeyBlock = false;
  if (!menus.debugMode) AudioManager::GetInstance()->PlayMainMenuBgm();
  profile.objErrorWall.SetActive(false);
}

Sequence StageSwitch::PlayLoadEndGameAd() {
  co_await Seconds(MenuFrames::fadeSeconds);
  AdManager& ads = *AdManager::GetInstance();
  // Stage 5 is the first after which an interstitial is loaded; the native ones are loaded ahead
  // after the early stages too.
  if (PlayerInfoManager::GetInstance()->StageNum > lastStageWithoutAds) {
    ads.LoadInterstitialRankAD();
  }
  ads.PreLoadNativeAds();
}

}  // namespace dw

/*
 * Joins the menu components under one node and holds the actions they share: start-up,
 * translation, closing popups, and moving the stage stars between the store and the progress
 * record. On start, Init loads the stars, hides the stage objects and, outside debug mode, starts
 * the music and the title sequence. The option and rank selection popups call back into
 * OnClickClosePopupButton before they open themselves.
 */
#include "menus/menu_manager.h"

#include "data/audio_manager.h"
#include "data/store_keys.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "profile/game_progress.h"
#include "profile/player_info_manager.h"

namespace dw {

// Components missing from this list, such as frames and map, are built by their initialisers in
// the header, and all of them in the order of declaration there. Each receives the manager while
// it is still incomplete, so a component's constructor may keep the reference but must not use a
// component declared after it.
MenuManager::MenuManager(Node& parent, const MenuSetup& setup)
    : Manager(parent),
      debugMode(setup.debugMode),
      title(*this, setup.services.push),
      stageSwitch(*this, setup.objMainGame, setup.objMainGameUI),
      options(*this, setup.version),
      coupon(*this, setup.config.coupons),
      exit(*this, setup.services.quit),
      links(*this, setup.services, setup.config) {}

void MenuManager::Init() {
  LoadLocalData();
  stageSwitch.ShowStageObjects(false);
  if (!debugMode) {
    AudioManager::GetInstance()->PlayMainMenuBgm();
    Start(title.PlayTitleUI());
  }
  PlayerInfoManager::GetInstance()->topBar.HideHeartUI();
  SetLanguageUI();
}

// The popups that are not named here take their texts each time they open.
void MenuManager::SetLanguageUI() {
  title.SetLanguageUI();
  map.SetLanguageUI();
  rankSelect.SetLanguageUI();
  tutoInfo.SetLanguageUI();
  options.SetLanguageUI();
  language.SetLanguageUI();
  tips.SetLanguageUI();
  coupon.SetLanguageUI();
  exit.SetLanguageUI();
}

void MenuManager::OnClickClosePopupButton() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  profile.topBar.ShowHeartUI();
  profile.error.HideErrorPopup();
  profile.videoOffers.HideRewardStepPopup();
  profile.videoOffers.HideAdRewardListPopup();
  profile.goldReward.HideGoldRewardPopup();
  profile.starBox.HideStarRewardPopup();
  profile.share.HideSharePopup();
  profile.book.HideCollectPopup();

  frames.SetAllBlackFrame(false);
  info.Hide();
  rankInfo.OnClickedHideInfoRankButton();
  daily.Hide();
  review.Hide();
  exit.Hide();
  options.HideOptionPopup();
  cloudSave.OnClickedCloseSavePopup();
  coupon.OnClickedHideCouponPopupButton();
  // Hide is used and not the notice's own click handler, which would also set the native
  // advertisement through ShowNatieAdFrame.
  notice.Hide();
  tips.OnClickedCloseTipPopupButton();
  rankSelect.OnClickedHideRankGameSelectButton();

  profile.itemAdd.HideItemAddPopup();
  profile.book.HideCollectRewardPopup();
}

bool MenuManager::IsActivedPopup() const {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  return info.IsActivedInfoPopup() || review.IsActivedEventPopup() || exit.IsActivedExitPopup() ||
         options.IsActivedOptionPopup() || cloudSave.IsActivedSavePopup() ||
         tips.IsActivedTipPopup() || profile.error.IsActivedErrorPopup() ||
         profile.charge.IsActivedChargePopup() || profile.goldReward.IsActivedGoldRewardPopup();
}

void MenuManager::ShowErrorPopup() {
  // This has to come first: it hides the error popup as well, so in the reverse order the popup
  // would close at once.
  OnClickClosePopupButton();
  PlayerInfoManager::GetInstance()->error.ShowErrorPopup();
}

void MenuManager::LoadLocalData() {
  GameProgress& progress = *GameProgress::GetInstance();
  // Stages are numbered from 1, so the loop includes stageCount itself.
  for (int stage = 1; stage <= DataMaster::stageCount; ++stage) {
    progress.InputData(stage, scene.store.GetInt(StoreKeys::StageStar(stage)));
  }
}

void MenuManager::CommitLocalData() {
  const GameProgress& progress = *GameProgress::GetInstance();
  for (int stage = 1; stage <= DataMaster::stageCount; ++stage) {
    scene.store.SetInt(StoreKeys::StageStar(stage), progress.GetData(stage));
  }
  scene.store.Save();
}

}  // namespace dw

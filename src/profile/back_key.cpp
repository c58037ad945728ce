/*
 * Turns a press of the back key into the one action that fits what is on screen. BackKey hooks
 * itself to the scene, drops presses while its lock runs or the profile blocks the key, and builds
 * a short-lived Press for the others. Press walks a chain of checks joined by `||`, for a stage or
 * for the menus, and stops at the first popup found open. If none is, it falls back to the lesson
 * or pause button in a stage, and to the quit popup in the menus.
 */
#include "profile/back_key.h"

#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "platform/scene.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr float lockSeconds = 0.5f;

// One press of the key. Each list below is in order of priority: the first popup that is open
// takes the press, and the answer is whether one did.
class Press {
 public:
  explicit Press(PlayerInfoManager& profile) : profile(profile) {}

  // The pause popup is looked at before the shared lists, so while it is open a press can close
  // the tip or resume the game and nothing else.
  void InStage() {
    if (ui.IsActivedPausePopup()) {
      return ui.IsActivedTipPopup() ? game.OnClickedCloseTip() : game.OnClickedResumeButton();
    }
    if (CloseSharedPopup() || CloseSetReward() || CloseLanguage() || CloseBook()) return;
    if (CloseMenuPopupOverStage() || CloseStagePopup()) return;
    // A tutorial lesson whose frame button is active takes the press as a tap on that button;
    // pausing is for the times when no lesson waits.
    const bool isLessonWaiting = ui.IsActivedTutorialFrame() && game.IsTutorialMission() &&
                                 game.lessons.IsActiveTutoFrameButton();
    isLessonWaiting ? game.lessons.OnClickedTutoFrameButton() : game.OnClickedPauseButton();
  }

  void InMenus() {
    if (CloseSharedPopup() || CloseLanguage() || CloseSetReward() || CloseBook()) return;
    if (CloseMenuPopup()) return;
    // While the title is up without its button, the press is dropped. Once the button is there,
    // the heart display is shown before the quit popup opens.
    if (menu.title.IsActiveTitleUI()) {
      if (!menu.title.IsActiveTitleButton()) return;
      profile.topBar.ShowHeartUI();
    }
    menu.exit.ShowExitGamePopup();
  }

 private:
  // `isOpen` is worked out before `close` runs, so the answer stays true after the popup has
  // closed, and the `||` chain ends there. Without that, one press would go on to close the next
  // popup too.
  template <class Owner>
  static bool If(bool isOpen, Owner& owner, void (Owner::*close)()) {
    if (isOpen) (owner.*close)();
    return isOpen;
  }

  // Popups that can be open both in a stage and in the menus. A new one must go above those that
  // it can cover, or the press would close the popup beneath it first.
  bool CloseSharedPopup() {
    VideoOffers& offers = profile.videoOffers;
    return If(menu.notice.IsActivedCouponResultPopup(), menu.notice,
              &NoticePopup::OnClickedHideCouponResultPopupButton) ||
           If(profile.error.IsActivedErrorPopup(), profile.error, &ErrorPopup::HideErrorPopup) ||
           If(offers.IsActivedRewardStepPopup(), offers, &VideoOffers::HideRewardStepPopup) ||
           If(profile.goldReward.IsActivedGoldRewardPopup(), profile.goldReward,
              &GoldRewardPopup::HideGoldRewardPopup) ||
           If(offers.IsActivedAdRewardPopup(), offers, &VideoOffers::HideAdRewardListPopup) ||
           CloseShop() ||
           If(profile.share.IsActivedSharePopup(), profile.share, &SharePopup::HideSharePopup) ||
           If(profile.itemAdd.IsActivedItemAddPopup(), profile.itemAdd,
              &ItemAddPopup::HideItemAddPopup);
  }

  // The shop stays while its video is on the way.
  bool CloseShop() {
    // An open shop answers true even when the black frame keeps it from closing. The press is then
    // used up and does not reach what lies below.
    if (!profile.charge.IsActivedChargePopup()) return false;
    if (!menu.frames.IsActiveFrameBlack()) profile.charge.HideChargePopup();
    return true;
  }

  bool CloseSetReward() {
    return If(profile.book.IsActivedCollectRewardPopup(), profile.book,
              &CollectionBook::HideCollectRewardPopup);
  }

  bool CloseLanguage() {
    return If(menu.language.IsActivedLangPopup(), menu.language,
              &LanguagePopup::HideOptionLangPopup);
  }

  bool CloseBook() {
    CollectionBook& book = profile.book;
    return If(book.IsActivedCollectInfoPopup(), book, &CollectionBook::HideCollectInfoPopup) ||
           If(book.IsActivedCollectPopup(), book, &CollectionBook::HideCollectPopup);
  }

  bool CloseSaveOrCoupon() {
    return If(menu.cloudSave.IsActivedSavePopup(), menu.cloudSave,
              &CloudSave::OnClickedCloseSavePopup) ||
           If(menu.coupon.IsActivedCouponPopup(), menu.coupon,
              &CouponEntry::OnClickedHideCouponPopupButton);
  }

  // Here the info popups are closed through the profile's handlers, whereas CloseMenuPopup closes
  // the rank info through its own popup.
  bool CloseMenuPopupOverStage() {
    return If(profile.starBox.IsActivedStarRewardPopup(), profile.starBox,
              &StarBoxPopup::HideStarRewardPopup) ||
           If(menu.review.IsActivedEventPopup(), menu.review,
              &ReviewPrompt::OnClickedCloseReviewPopup) ||
           If(menu.info.IsActivedInfoPopup(), profile,
              &PlayerInfoManager::OnClickedCloseReadyInfoButton) ||
           If(menu.rankInfo.IsActivedInfoRankPopup(), profile,
              &PlayerInfoManager::OnClickedCloseReadyInfoRankButton) ||
           CloseSaveOrCoupon();
  }

  // On a result popup the key does what a button would: the clear and game over popups end the
  // stage, and the continue popups give up.
  bool CloseStagePopup() {
    constexpr auto toMap = &StageSwitch::OnClickStageEndButton;
    constexpr auto giveUp = &StageLoss::OnClickedGiveUpButton;
    return If(ui.IsActivedTipPopup(), game, &GameMaster::OnClickedCloseTip) ||
           If(ui.IsActivedClearPopup(), menu.stageSwitch, toMap) ||
           If(ui.IsActivedContinuePopup(), game.loss, giveUp) ||
           If(ui.IsActivedRankClearPopup(), menu.stageSwitch, toMap) ||
           If(ui.IsActivedRankContinuePopup(), game.loss, giveUp) ||
           If(ui.IsActivedGameOverPopup(), menu.stageSwitch, toMap);
  }

  // The check for any menu popup comes last, since it is the general case; placed earlier, it
  // could take presses meant for the specific popups above it.
  bool CloseMenuPopup() {
    constexpr auto closeAll = &MenuManager::OnClickClosePopupButton;
    return CloseOpenedBox() || If(menu.daily.IsActivedRewardPopup(), menu, closeAll) ||
           If(menu.tutoInfo.IsActivedTutoInfoPopup(), menu.tutoInfo,
              &TutoInfoPopup::HideTutoInfoPopup) ||
           If(menu.rankInfo.IsActivedInfoRankPopup(), menu.rankInfo,
              &RankInfoPopup::OnClickedHideInfoRankButton) ||
           CloseSaveOrCoupon() || CloseExit() ||
           If(menu.rankSelect.IsActivedRankSelectPopup(), menu.rankSelect,
              &RankSelectPopup::OnClickedHideRankGameSelectButton) ||
           If(menu.IsActivedPopup(), menu, closeAll);
  }

  // Until the button of the star box is active the popup stays, yet the press still counts as
  // taken. In a stage, CloseMenuPopupOverStage closes the same popup without this wait.
  bool CloseOpenedBox() {
    if (!profile.starBox.IsActivedStarRewardPopup()) return false;
    if (profile.starBox.IsActivedStarRewardButton()) profile.starBox.HideStarRewardPopup();
    return true;
  }

  bool CloseExit() {
    if (!menu.exit.IsActivedExitPopup()) return false;
    // With the quit popup over a title whose button is not active, the press is swallowed and the
    // popup stays.
    const bool isTitleBusy = menu.title.IsActiveTitleUI() && !menu.title.IsActiveTitleButton();
    if (!isTitleBusy) menu.exit.OnClickedCloseQuitPopupButton();
    return true;
  }

  PlayerInfoManager& profile;
  MenuManager& menu = *MenuManager::GetInstance();
  UIManager& ui = *UIManager::GetInstance();
  GameMaster& game = *GameMaster::GetInstance();
};

}  // namespace

BackKey::BackKey(PlayerInfoManager& profile) : profile(profile) {
  // The callback holds `this`, so the BackKey must stay at the same address for as long as the
  // scene can call it.
  profile.scene.onBackKey = [this] { OnPressed(); };
}

void BackKey::OnPressed() {
  if (profile.IsRunning(clickDelay) || profile.IsBackKeyBlock) return;
  // The lock starts before the press is handled, so it covers whatever the handlers open or close.
  clickDelay = profile.Start(PlayClickDelayCheck());
  profile.IsGaming ? Press(profile).InStage() : Press(profile).InMenus();
}

// The key is locked for as long as this runs.
Sequence BackKey::PlayClickDelayCheck() { co_await RealSeconds(lockSeconds); }

}  // namespace dw

/*
 * Takes a video offer from the button to the reward. LoadRewardAD shows a loaded video at once, or
 * starts a sequence that requests one and checks for it a few times. The network reports back
 * through OnEvent: a reward event pays by the request type set with the offer, and closing the
 * video fetches the next one. isLoadingAd and the running openDelay together keep further offers
 * out, and EndWait lifts the flag and the wait frame. Without Init no video can be shown.
 */
#include "services/rewarded_video.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"

namespace dw {
namespace {

constexpr int retryChecks = 3;
constexpr float stallSeconds = 6;

void SetWaitFrame(bool isOn) { MenuManager::GetInstance()->frames.SetWaitFrameBlack(isOn); }

// A video can arrive after the player has given up, and then there is nothing to continue.
void PayContinue() {
  const UIManager& ui = *UIManager::GetInstance();
  if (ui.IsActivedContinuePopup() || ui.IsActivedRankContinuePopup()) {
    GameMaster::GetInstance()->loss.Continue(true);
  }
}

void PayStarBox() {
  StarBoxPopup& starBox = PlayerInfoManager::GetInstance()->starBox;
  if (starBox.IsActivedStarRewardPopup()) starBox.OnRewardedStarRewardAd();
}

void PayReadyItem(int index) {
  StageInfoPopup& info = MenuManager::GetInstance()->info;
  UIManager& ui = *UIManager::GetInstance();
  // The same request types serve both popups, so the item goes to the one that is open, and to
  // neither once the player has left them.
  if (info.IsActivedInfoPopup()) info.OnRewardedAdRewardReadyItem(index);
  if (ui.IsActivedGameOverPopup()) ui.gameOver.OnRewardedAdRewardReadyRetryItem(index);
}

void PayItem(ItemType item) {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  profile.wallet.AddItemCount(item, 1);
  UIManager::GetInstance()->items.SetItemCountText(item, profile.wallet.ItemCount(item));
  // Closing it resumes play, which must not happen behind some other popup.
  if (profile.itemAdd.IsActivedItemAddPopup()) profile.itemAdd.HideItemAddPopup();
}

}  // namespace

void RewardedVideo::Init(Advertising& advertising, const std::string& unitId) {
  isLoadingAd = false;
  rewardBasedVideo = advertising.CreateUnit(AdFormat::RewardedVideo, unitId,
                                            [this](AdEvent event) { OnEvent(event); });
}

void RewardedVideo::Offer(AdRequestType type) {
  if (IsBusy()) return;
  // Set only after the busy check, since PayReward reads it later: an ignored offer must not
  // change what the current video pays.
  SetAdRequestType(type);
  LoadRewardAD();
}

void RewardedVideo::LoadRewardAD() {
  if (IsBusy()) return;
  // An earlier offer may still be looking for its video, and would show a second one.
  owner.StopSequence(retry);
  if (!ShowIfLoaded()) retry = owner.Start(RetryLoadRewardAds());
}

void RewardedVideo::PreLoadRewardAD() {
  if (rewardBasedVideo) rewardBasedVideo->Load();
}

void RewardedVideo::OnFinishedRewardAd() {
  EndWait();
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  profile.videoOffers.HideRewardStepPopup();
  if (!profile.IsGaming) return;
  // Each of these popups pays its bonus once.
  UIManager::GetInstance()->clear.OnClickedClearGoldButton();
  UIManager::GetInstance()->gameOver.OnClickedFailGoldButton();
}

// The flag rises only 0.2 seconds into ADOpenDelay, and an event can clear it early, so the
// running sequence is asked as well.
bool RewardedVideo::IsBusy() const { return isLoadingAd || owner.IsRunning(openDelay); }

void RewardedVideo::OnEvent(AdEvent event) {
  switch (event) {
    case AdEvent::Loaded:
    case AdEvent::Opening:
    // Loaded lifts the frame even while RetryLoadRewardAds is waiting; that sequence goes on and
    // shows the video at its next check.
    case AdEvent::Started: return EndWait();
    case AdEvent::FailedToLoad: owner.Start(ADFailDelay()); return;
    case AdEvent::Rewarded: EndWait(); return PayReward();
    case AdEvent::Closed:
    case AdEvent::LeftApplication: owner.Start(FetchNextVideo()); return;
  }
}

bool RewardedVideo::ShowIfLoaded() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return false;
  openDelay = owner.Start(ADOpenDelay());
  rewardBasedVideo->Show();
  return true;
}

void RewardedVideo::EndWait() {
  SetWaitFrame(false);
  isLoadingAd = false;
}

void RewardedVideo::PayReward() {
  using enum AdRequestType;
  const AdRequestType type = adRequestType;
  if (type == HeartCharge) return PayGold();
  if (type == ContinueGame) return PayContinue();
  if (type == StarReward) return PayStarBox();
  if (type >= BuyReadyItem1 && type <= BuyReadyItem3) {
    // The distance from the first of the group, so BuyReadyItem1 gives 0. Both groups rely on
    // consecutive values, and the one below also on ItemType keeping the same order.
    return PayReadyItem(Index(type) - Index(BuyReadyItem1));
  }
  if (type >= BuyItem1 && type <= BuyItem5) {
    PayItem(static_cast<ItemType>(Index(type) - Index(BuyItem1)));
  }
}

void RewardedVideo::PayGold() {
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Read once, so that the wallet and the effect get the same amount.
  const int gold = profile.videoOffers.VideoGold();
  profile.charge.HideChargePopup();
  profile.wallet.AddGold(gold);
  owner.Start(PlayGoldRewardEffect(gold));
}

Sequence RewardedVideo::ADOpenDelay() {
  co_await Seconds(0.2f);
  isLoadingAd = true;
  SetWaitFrame(true);
  co_await Seconds(0.5f);
  EndWait();
}

Sequence RewardedVideo::RetryLoadRewardAds() {
  PreLoadRewardAD();
  isLoadingAd = true;
  co_await Seconds(0.2f);
  SetWaitFrame(true);
  // With the 0.2 seconds above, the checks fall at 2.2, 3.2 and 4.2 seconds; ADFailDelay then ends
  // the wait at 6.2.
  for (int check = 0; check < retryChecks; ++check) {
    co_await Seconds(check == 0 ? 2 : 1);
    if (ShowIfLoaded()) co_return;
  }
  owner.Start(ADFailDelay());
}

// Offers are ignored until it arrives, but not for ever if the network never answers.
Sequence RewardedVideo::FetchNextVideo() {
  isLoadingAd = true;
  PreLoadRewardAD();
  co_await Seconds(stallSeconds);
  // By now the flag may belong to a newer offer, which a running retry or a visible frame gives
  // away; clearing it then would let yet another offer in.
  if (!owner.IsRunning(retry) && !MenuManager::GetInstance()->frames.IsActiveFrameBlack()) {
    isLoadingAd = false;
  }
}

Sequence RewardedVideo::ADFailDelay() {
  co_await Seconds(2);
  EndWait();
}

Sequence RewardedVideo::PlayGoldRewardEffect(int gold) {
  GoldRewardPopup& popup = PlayerInfoManager::GetInstance()->goldReward;
  // Ends the wait and hides the step popup before the gold popup opens. The sound follows at 0.3
  // seconds and the gold popup closes at 2.
  OnFinishedRewardAd();
  popup.ShowGoldRewardPopup(gold);
  co_await Seconds(0.3f);
  EndWait();
  AudioManager::GetInstance()->PlayGetGoldSE();
  co_await Seconds(0.3f);
  EndWait();
  co_await Seconds(1.4f);
  popup.HideGoldRewardPopup();
}

}  // namespace dw

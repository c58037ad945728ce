/*
 * Creates the advertisement units, fetches them ahead of time and shows them on request. Init has
 * to run first, since it creates the units; the helpers accept an empty unit, so calls before Init
 * or after DestroyManager pass without effect on the units. Events from the units come back
 * through callbacks, which keep the banner flag, hide a late quit banner and fetch the next
 * interstitial. Native advertisements take their own path into a frame on the clear popup.
 */
#include "services/ad_manager.h"

#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "services/native_ad_frame.h"

namespace dw {
namespace {

using Unit = std::unique_ptr<AdUnit>;

// The frame's place is counted from a point below the clear popup's panel.
constexpr Vec2 nativeAnchor{0, -434};
constexpr Vec2 nativeFrameAt{0, -111};

void Fetch(const Unit& unit) {
  if (unit) unit->Load();
}

void Hide(const Unit& unit) {
  if (unit) unit->Hide();
}

bool IsLoaded(const Unit& unit) { return unit && unit->IsLoaded(); }

// Answers whether it was shown.
bool ShowOrFetch(const Unit& unit) {
  // Read before showing, so that the answer describes the unit as it was when asked.
  const bool isLoaded = IsLoaded(unit);
  isLoaded ? unit->Show() : Fetch(unit);
  return isLoaded;
}

}  // namespace

AdManager::AdManager(Node& parent, Advertising& advertising, Config::AdUnits unitIds)
    : Manager(parent), advertising(advertising), unitIds(std::move(unitIds)) {}

void AdManager::Init() {
  isBannerAdLoaded = false;
  advertising.Initialize(unitIds.adAppId);
  banner = advertising.CreateUnit(AdFormat::TopBanner, unitIds.bannerAdAppId,
                                  [this](AdEvent event) { OnBannerEvent(event); });
  quitBanner = advertising.CreateUnit(AdFormat::BottomRectangle, unitIds.quitBannerAdAppId,
                                      [this](AdEvent event) { OnQuitBannerEvent(event); });
  interstitial = CreateInterstitial(unitIds.interstitialAdAppId, &AdManager::PreLoadInterstitialAD);
  interstitialRank =
      CreateInterstitial(unitIds.interstitialRankAdAppId, &AdManager::PreLoadInterstitialRankAD);
  // With no follow-up, a closed title interstitial is not replaced at once. The next fetch comes
  // from an explicit preload, or from a show request that finds none loaded.
  interstitialTitle = CreateInterstitial(unitIds.interstitialTitleAdAppId, nullptr);
  rewardVideo.Init(advertising, unitIds.rewardVideoAdAppId);
  adCount = 0;
}

void AdManager::DestroyManager() {
  // Comes first, so that no waiting layout resumes while the units are being released.
  StopSequences();
  for (Unit* unit : {&banner, &quitBanner, &interstitial, &interstitialRank, &interstitialTitle}) {
    unit->reset();
  }
  rewardVideo.Release();
}

void AdManager::PreLoadBannerAD() { Fetch(banner); }

void AdManager::LoadBannerAD() {
  if (banner) isBannerAdLoaded ? banner->Show() : banner->Load();
}

void AdManager::HideBannerAD() { Hide(banner); }

void AdManager::PreLoadQuitBannerAD() { Fetch(quitBanner); }

void AdManager::LoadQuitBannerAD() {
  if (quitBanner) quitBanner->Show();
}

void AdManager::HideQuitBannerAD() { Hide(quitBanner); }

void AdManager::PreLoadInterstitialAD() { Fetch(interstitial); }

void AdManager::PreLoadInterstitialRankAD() { Fetch(interstitialRank); }

void AdManager::PreLoadInterstitialTitleAD() { Fetch(interstitialTitle); }

void AdManager::LoadInterstitialAD() {
  if (!interstitial) return;
  // A count of 0 skips the attempt and becomes 1. The next call shows the interstitial and returns
  // to 0, but if it isn't loaded yet, it is fetched and the count stays 1, so the call after that
  // tries again.
  adCount = adCount != 0 && ShowOrFetch(interstitial) ? 0 : 1;
}

void AdManager::LoadInterstitialRankAD() { ShowOrFetch(interstitialRank); }

void AdManager::LoadInterstitialTitleAD() { ShowOrFetch(interstitialTitle); }

bool AdManager::IsLoadedInterstitialTitleAD() const { return IsLoaded(interstitialTitle); }

void AdManager::PreLoadNativeAds() {
  // The old content goes before the request, so a failed fetch leaves the frame empty rather than
  // outdated.
  NativeFrame().Clear();
  advertising.LoadNativeAd(unitIds.nativeAdAppId, [this](std::optional<NativeAd> ad) {
    if (ad) Start(LayOutNextFrame(std::move(*ad)));
  });
}

// It hangs from the clear popup, and so is never seen over a stage that is being played.
NativeAdFrame& AdManager::NativeFrame() {
  // Built on first use and then kept, so later calls return the same frame.
  if (!nativeFrame) {
    Node& anchor = UIManager::GetInstance()->clear.AddAt(nativeAnchor);
    anchor.pin = {0, -1};
    nativeFrame = &anchor.AddAt<NativeAdFrame>(nativeFrameAt);
  }
  return *nativeFrame;
}

Unit AdManager::CreateInterstitial(const std::string& unitId, void (AdManager::*fetchNext)()) {
  return advertising.CreateUnit(AdFormat::Interstitial, unitId, [this, fetchNext](AdEvent event) {
    // Leaving for another application counts as used up, just like closing.
    const bool isUsedUp = event == AdEvent::Closed || event == AdEvent::LeftApplication;
    if (isUsedUp && fetchNext) (this->*fetchNext)();
  });
}

void AdManager::OnBannerEvent(AdEvent event) {
  // Other events, such as Closed, leave the flag as it was.
  if (event == AdEvent::Loaded || event == AdEvent::FailedToLoad) {
    isBannerAdLoaded = event == AdEvent::Loaded;
  }
}

void AdManager::OnQuitBannerEvent(AdEvent event) {
  const MenuManager& menu = *MenuManager::GetInstance();
  const bool isWanted = !PlayerInfoManager::GetInstance()->IsGaming &&
                        !menu.title.IsActiveTitleUI() && menu.exit.IsActivedExitPopup();
  // A fetch can finish after the exit popup has gone, and the banner must not turn up over the
  // title or a running game.
  if (event == AdEvent::Loaded && !isWanted) HideQuitBannerAD();
}

Sequence AdManager::LayOutNextFrame(NativeAd ad) {
  co_await NextFrame();
  NativeFrame().LayOut(std::move(ad));
}

}  // namespace dw

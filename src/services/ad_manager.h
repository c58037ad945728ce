#pragma once

#include <memory>

#include "data/config.h"
#include "platform/manager.h"
#include "services/rewarded_video.h"

namespace dw {

class NativeAdFrame;

// Decides when each advertisement is fetched (`PreLoad…`) and shown (`Load…`). Before `Init`
// there are no banners and interstitials, and their operations do nothing.
class AdManager : public Manager<AdManager> {
 public:
  AdManager(Node& parent, Advertising& advertising, Config::AdUnits unitIds);

  void Init();
  void DestroyManager();

  // A banner appears as soon as it has been fetched.
  void PreLoadBannerAD();
  void LoadBannerAD();
  void HideBannerAD();
  // Seen only together with the exit popup.
  void PreLoadQuitBannerAD();
  void LoadQuitBannerAD();
  void HideQuitBannerAD();

  // An interstitial that is not there when its turn comes is fetched for the next time.
  void PreLoadInterstitialAD();
  void PreLoadInterstitialRankAD();
  void PreLoadInterstitialTitleAD();
  // Shows on every second call.
  void LoadInterstitialAD();
  void LoadInterstitialRankAD();
  void LoadInterstitialTitleAD();
  bool IsLoadedInterstitialTitleAD() const;
  // 0 at first and right after a stage interstitial was shown.
  int GetAdCount() const { return adCount; }
  void AddADCount() { ++adCount; }

  void PreLoadNativeAds();
  NativeAdFrame& NativeFrame();

  RewardedVideo rewardVideo{*this};

 private:
  std::unique_ptr<AdUnit> CreateInterstitial(const std::string& unitId,
                                             void (AdManager::*fetchNext)());
  void OnBannerEvent(AdEvent event);
  void OnQuitBannerEvent(AdEvent event);
  Sequence LayOutNextFrame(NativeAd ad);

  Advertising& advertising;
  const Config::AdUnits unitIds;
  std::unique_ptr<AdUnit> banner;
  std::unique_ptr<AdUnit> quitBanner;
  std::unique_ptr<AdUnit> interstitial;
  std::unique_ptr<AdUnit> interstitialRank;
  std::unique_ptr<AdUnit> interstitialTitle;
  NativeAdFrame* nativeFrame = nullptr;
  bool isBannerAdLoaded = false;
  int adCount = 0;
};

}  // namespace dw

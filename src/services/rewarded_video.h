#pragma once

#include <memory>
#include <string>

#include "data/data_master.h"
#include "platform/advertising.h"
#include "platform/sequence.h"

namespace dw {

class Node;

// The one rewarded video behind every offer of the game: fetches and opens it behind the menus'
// wait frame, and pays the reward that it was asked for.
class RewardedVideo {
 public:
  // Its sequences run on `owner`.
  explicit RewardedVideo(Node& owner) : owner(owner) {}

  void Init(Advertising& advertising, const std::string& unitId);
  void Release() { rewardBasedVideo.reset(); }

  // What every video button does. Ignored while another video is on its way.
  void Offer(AdRequestType type);
  void SetAdRequestType(AdRequestType type) { adRequestType = type; }
  void LoadRewardAD();
  void PreLoadRewardAD();
  // The end of every video that paid gold or a continue.
  void OnFinishedRewardAd();

  bool IsLoadingAd() const { return isLoadingAd; }

 private:
  bool IsBusy() const;
  void OnEvent(AdEvent event);
  bool ShowIfLoaded();
  void EndWait();
  void PayReward();
  void PayGold();
  Sequence ADOpenDelay();
  Sequence RetryLoadRewardAds();
  Sequence FetchNextVideo();
  Sequence ADFailDelay();
  Sequence PlayGoldRewardEffect(int gold);

  Node& owner;
  std::unique_ptr<AdUnit> rewardBasedVideo;
  SequenceId retry{};
  SequenceId openDelay{};
  AdRequestType adRequestType = AdRequestType::HeartCharge;
  bool isLoadingAd = false;
};

}  // namespace dw

#pragma once

#include "backends/local/connection.h"
#include "platform/advertising.h"

namespace dw {

class Engine;

// An advertising network whose only advertiser is the game itself. A full-screen advertisement
// opens in front of the game, which stands still meanwhile.
class LocalAdvertising : public Advertising {
 public:
  // A tap on the native advertisement calls `onAdClicked`.
  LocalAdvertising(Engine& engine, const Network& network, std::function<void()> onAdClicked)
      : engine(engine), network(network), onAdClicked(std::move(onAdClicked)) {}

  void Initialize(const std::string&) override { interstitialCount = 0; }
  std::unique_ptr<AdUnit> CreateUnit(AdFormat format, const std::string& unitId,
                                     std::function<void(AdEvent)> onEvent) override;
  void LoadNativeAd(const std::string& unitId,
                    std::function<void(std::optional<NativeAd>)> done) override;

 private:
  Engine& engine;
  const Network& network;
  std::function<void()> onAdClicked;
  int interstitialCount = 0;  // Each gets the next poster.
};

}  // namespace dw

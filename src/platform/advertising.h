#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dw {

struct Sprite;

enum class AdFormat {
  TopBanner,        // A strip across the top of the screen.
  BottomRectangle,  // A medium rectangle at the bottom.
  Interstitial,
  RewardedVideo,
};

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

// One place for advertisements. A banner appears by itself as soon as it has loaded; a full-screen
// advertisement waits for Show and is used up by it. A destroyed unit reports nothing more.
class AdUnit {
 public:
  virtual ~AdUnit() = default;

  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The makings of an advertisement that the game lays out itself. Any of them may be missing.
struct NativeAd {
  enum class Asset { AdChoices, Icon, Picture, Headline, Body, CallToAction };

  std::string headline;
  std::string body;
  std::string callToAction;
  const Sprite* adChoices = nullptr;
  const Sprite* icon = nullptr;
  std::optional<std::vector<const Sprite*>> pictures;
  std::function<void(Asset)> onClick;
};

// An advertising network. Its answers never arrive inside the call that asks for them.
class Advertising {
 public:
  virtual ~Advertising() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<AdUnit> CreateUnit(AdFormat format, const std::string& unitId,
                                             std::function<void(AdEvent)> onEvent) = 0;
  // Answers with nothing when the request fails.
  virtual void LoadNativeAd(const std::string& unitId,
                            std::function<void(std::optional<NativeAd>)> done) = 0;
};

}  // namespace dw

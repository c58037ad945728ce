/*
 * Serves the game's own advertisements and reports their course as AdEvents. CreateUnit picks a
 * Banner or a FullScreenAd, and both inherit fetching from HouseUnit: Load asks a Connection, and
 * success sets `isLoaded`, without which Show displays nothing. A Banner switches a picture built
 * in advance on and off, whereas a FullScreenAd opens an overlay scene and uses up its load with
 * each Show.
 */
#include "backends/local/local_advertising.h"

#include "backends/local/house_ads.h"
#include "backends/local/house_video.h"
#include "platform/engine.h"
#include "widgets/canvas_layer.h"

namespace dw {
namespace {

using Listener = std::function<void(AdEvent)>;

constexpr float videoOpeningSeconds = 0.25f;

// What all units share: fetching, and a node whose end silences every answer still under way.
class HouseUnit : public AdUnit {
 public:
  HouseUnit(Engine& engine, const Connection& connection, Listener onEvent)
      : node(engine.GetScene().canvas.Add()), onEvent(std::move(onEvent)), connection(connection) {}
  // The node hangs on the scene's canvas and may be gone before the unit, hence the test.
  ~HouseUnit() override {
    if (node) node->Destroy();
  }

  void Load() override {
    connection.Request(*node, [this](bool isSuccess) {
      // Comes before the event, so that a listener which calls IsLoaded or Show at once finds the
      // unit ready.
      if (isSuccess) OnLoaded();
      onEvent(isSuccess ? AdEvent::Loaded : AdEvent::FailedToLoad);
    });
  }
  bool IsLoaded() const override { return isLoaded; }

 protected:
  virtual void OnLoaded() { isLoaded = true; }

  Handle<Node> node;
  Listener onEvent;
  bool isLoaded = false;

 private:
  // Held by reference: the Network it comes from must outlive the unit.
  const Connection& connection;
};

class Banner : public HouseUnit {
 public:
  Banner(Engine& engine, const Connection& connection, Listener onEvent, void (&addPicture)(Node&))
      : HouseUnit(engine, connection, std::move(onEvent)), picture(node->Add()) {
    picture.sortOrder = CanvasLayer::bannerAd;
    picture.SetActive(false);
    addPicture(picture);
  }

  void Show() override { picture.SetActive(isLoaded); }
  void Hide() override { picture.SetActive(false); }

 private:
  // A banner appears by itself as soon as its load succeeds, without a call to Show.
  void OnLoaded() override {
    isLoaded = true;
    Show();
  }

  Node& picture;
};

// An interstitial shows the given poster; a unit without one plays the video.
class FullScreenAd : public HouseUnit {
 public:
  FullScreenAd(Engine& engine, const Connection& connection, Listener onEvent,
               std::optional<int> poster)
      : HouseUnit(engine, connection, std::move(onEvent)), engine(engine), poster(poster) {}

  void Show() override {
    // The exchange spends the load, so a second Show does nothing until another Load succeeds.
    if (std::exchange(isLoaded, false))
      After(*node, poster ? 0 : videoOpeningSeconds, [this] { Open(); });
  }
  void Hide() override {}

 private:
  void Open() {
    // With another overlay in front, the unit reports Closed without Opening, so a listener
    // waiting for the end still gets it.
    if (engine.HasOverlay()) return onEvent(AdEvent::Closed);
    Scene& front = engine.OpenOverlay();
    front.canvas.sortOrder = CanvasLayer::fullScreenAd;
    front.onBackKey = Ending(front, false);
    HouseAds::AddFullScreenFrame(front.canvas, Ending(front, false));
    onEvent(AdEvent::Opening);
    if (poster) return HouseAds::AddPoster(front.canvas, *poster);
    // Playing to the end is the one ending that brings a reward; the back key and the close button
    // pass false.
    front.canvas.Add<HouseVideo>(Ending(front, true));
    onEvent(AdEvent::Started);
  }

  // Of two endings in one frame, only the first counts.
  std::function<void()> Ending(Scene& front, bool isRewarded) {
    // The inactive canvas marks an ending that has already run. `unit` is a handle to the node: if
    // the unit has been destroyed meanwhile, the overlay still closes, but `this` is not touched.
    // Rewarded goes out before Closed.
    return [this, unit = node, &front, isRewarded] {
      if (!front.canvas.IsActive()) return;
      front.canvas.SetActive(false);
      front.engine.CloseOverlay();
      if (unit && isRewarded) onEvent(AdEvent::Rewarded);
      if (unit) onEvent(AdEvent::Closed);
    };
  }

  Engine& engine;
  std::optional<int> poster;
};

}  // namespace

std::unique_ptr<AdUnit> LocalAdvertising::CreateUnit(AdFormat format, const std::string&,
                                                     Listener onEvent) {
  switch (format) {
    case AdFormat::TopBanner:
      return std::make_unique<Banner>(engine, network.banners, onEvent, HouseAds::AddTopBanner);
    case AdFormat::BottomRectangle:
      return std::make_unique<Banner>(engine, network.banners, onEvent, HouseAds::AddRectangle);
    case AdFormat::Interstitial:
      // The poster is fixed when the unit is created. Successive units get 0, 1, 2, then 0 again.
      return std::make_unique<FullScreenAd>(engine, network.interstitials, onEvent,
                                            interstitialCount++ % HouseAds::posterCount);
    case AdFormat::RewardedVideo: break;
  }
  return std::make_unique<FullScreenAd>(engine, network.video, onEvent, std::nullopt);
}

void LocalAdvertising::LoadNativeAd(const std::string&,
                                    std::function<void(std::optional<NativeAd>)> done) {
  // The request hangs on the canvas, not on this object, and the click handler holds `this` too,
  // so this object must outlive both.
  network.nativeAds.Request(engine.GetScene().canvas, [this, done](bool isSuccess) {
    if (!isSuccess) return done(std::nullopt);
    NativeAd ad = HouseAds::Native(engine.GetScene().canvas);
    ad.onClick = [this](NativeAd::Asset) { onAdClicked(); };
    done(std::move(ad));
  });
}

}  // namespace dw

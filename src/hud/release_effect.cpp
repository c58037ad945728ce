/*
 * Runs one star through its flight. The position tween carries the picture, and its end starts a
 * sequence that reports the arrival, shows the burst and, after a pause, hands the star back
 * through onDone. A coin takes the same path, with a loop of frames in place of the shrinking.
 */
#include "hud/release_effect.h"

#include "platform/trail.h"
#include "sprites/effects.h"
#include "sprites/frames.h"
#include "widgets/canvas_layer.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr float pictureSide = 64;
constexpr float endScale = 0.8f;
// Longer than the default flight of 0.9 s, so such a star lands after three quarters of the
// shrink, before it gets down to endScale.
constexpr float shrinkSeconds = 1.2f;
constexpr float finishSeconds = 0.3f;
constexpr Vec2 coinRise{0, 125};

}  // namespace

ReleaseEffect::ReleaseEffect(Node& parent, std::function<void(const Flight&)> onArrived,
                             std::function<void(ReleaseEffect&)> onDone)
    : Node(parent),
      trail(Add<Trail>(ResourceManager::softLightSprite, 54, 0.22f)),
      imageBall(Add<Image>()),
      finishEffect(AddSparkBurst(*this, {}, 70, 6)),
      onArrived(std::move(onArrived)),
      onDone(std::move(onDone)),
      tweenPos(TweenPosition(*this, {}, {}, {})),
      tweenScale(TweenScale(imageBall, 1, endScale, {shrinkSeconds})) {
  trail.color = Palette::gold;
  // Under all flying pictures, so that many flights are drawn in few batches.
  trail.sortOrder = finishEffect.sortOrder = CanvasLayer::marks - 1;
  tweenPos.onFinished = [this] { OnFinishedReleaseEffect(); };
}

void ReleaseEffect::ShowReleaseEffect(const Flight& value) {
  flight = value;
  SetIcon(imageBall, *flight.picture, pictureSide);
  imageBall.SetActive(true);
  trail.SetActive(true);
  finishEffect.SetActive(false);

  tweenPos.from = flight.from;
  tweenPos.to = flight.to;
  tweenPos.timing = {flight.seconds, Ease::In};
  tweenPos.Restart();
  tweenScale.from = Uniform(flight.startScale);
  tweenScale.Restart();
}

void ReleaseEffect::ShowGetCoinEffect(Vec2 fromPos, Vec2 toPos) {
  ShowReleaseEffect(
      {.picture = &ResourceManager::getCoinSprites[1], .from = fromPos + coinRise, .to = toPos});
  // Cancels the shrink that ShowReleaseEffect has just restarted, so this must come after that
  // call.
  tweenScale.Rewind();
  Start(PlayCoinAnim());
}

void ReleaseEffect::OnFinishedReleaseEffect() {
  // The coin loop never ends by itself and has to be stopped before the burst. Stopping after
  // Start would also end the finishing sequence, and onDone would not be called.
  StopSequences();
  Start(PlayFinishedReleaseEffect());
}

Sequence ReleaseEffect::PlayFinishedReleaseEffect() {
  trail.SetActive(false);
  imageBall.SetActive(false);
  onArrived(flight);
  finishEffect.SetActive(true);
  co_await Seconds(finishSeconds);
  // Comes last because the owner may put the star back into its pool here.
  onDone(*this);
}

Sequence ReleaseEffect::PlayCoinAnim() {
  while (true) {
    for (const Sprite& frame : ResourceManager::getCoinSprites) {
      imageBall.SetSprite(frame);
      co_await Seconds(0.02f);
    }
  }
}

}  // namespace dw

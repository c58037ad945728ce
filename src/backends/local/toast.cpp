/*
 * Slides a card in from the bottom edge and out again; a coroutine on the toast's own node does
 * the timing and the removal, so callers keep nothing.
 */
#include "backends/local/toast.h"

#include "platform/tween.h"
#include "widgets/canvas_layer.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 shownAt{0, -566};
constexpr Vec2 hiddenAt{0, -710};
constexpr float slideSeconds = 0.3f;
constexpr float staySeconds = 2.2f;

Sequence RiseAndSink(Node& toast, Node& card) {
  TweenPosition(card, hiddenAt, shownAt, {slideSeconds, Ease::OutBack}).Restart();
  // Counted from the start of the rise, so the card rests for 1.9 s.
  co_await Seconds(staySeconds);
  TweenPosition(card, shownAt, hiddenAt, {slideSeconds, Ease::InBack}).Restart();
  co_await Seconds(slideSeconds);
  // Comes last, because this coroutine runs on the node it destroys.
  toast.Destroy();
}

}  // namespace

void ShowToast(Scene& scene, const Sprite& icon, std::string_view text) {
  Node& toast = scene.canvas.Add();
  toast.pin = {0, -1};
  toast.sortOrder = CanvasLayer::bannerAd;
  Image& card = AddCard(toast, hiddenAt, {580, 104});
  AddIcon(card, {-232, 3}, icon, 78);
  AddLabel(card, {44, 3}, {450, 84}, Styles::cardText, text);
  toast.Start(RiseAndSink(toast, card));
}

}  // namespace dw

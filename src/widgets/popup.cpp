/*
 * Gives popups their common frame: a dim, a touch blocker, and a body with panel and ribbon that
 * springs up and fades in. A popup starts hidden; Open shows it and starts the spring.
 */
#include "widgets/popup.h"

#include <algorithm>

namespace dw {
namespace {

constexpr float popupDimOpacity = 0.7f;
constexpr float ribbonDrop = 8;  // From the panel's top edge.
constexpr float maxRibbonWidth = 520;

// The touch blocker goes in between, so that it lies behind the body's own controls.
Node& AddBody(Node& popup, Vec2 at) {
  popup.Add<Control>();
  return popup.AddAt(at);
}

}  // namespace

DimLayer::DimLayer(Node& parent, float opacity)
    : Shade(parent, Palette::night.WithAlpha(opacity)),
      fade(TweenAlpha(*this, opacity / 2, opacity, {0.15f})) {
  SetActive(false);
}

Popup::Popup(Node& parent, const PopupLook& look)
    : Node(parent),
      dim(Add<DimLayer>(popupDimOpacity)),
      body(AddBody(*this, look.at)),
      backdrop(body.Add()),
      panel(AddPanel(body, {}, look.size)),
      ribbon(body.AddAt<Ribbon>({0, look.size.y / 2 - ribbonDrop}, look.ribbon,
                                std::min(look.size.x - 110, maxRibbonWidth))),
      title(ribbon.label),
      spring(TweenScale(body, 0.7f, 1, {0.32f, Ease::OutBack})),
      fade(TweenAlpha(body, 0, 1, {0.12f})) {
  sortOrder = look.layer;
  SetActive(false);
  // The dim layer switches itself off when built, so it is turned on here if wanted.
  dim.SetActive(look.hasDim);
}

void Popup::Open() {
  SetActive(true);
  // Opening a popup that is already active makes it spring again.
  spring.Restart();
}

FaceButton& Popup::AddCloseButton(Action onClick) {
  // The qualifier is needed because this method hides the free function of the same name. The
  // button's middle lies 22 units inside the corner, so its radius of 40 reaches 18 past both
  // edges.
  return dw::AddCloseButton(body, panel.Size() / 2 - Vec2{22, 22}, std::move(onClick));
}

void Popup::OnShown() {
  spring.Restart();
  fade.Restart();
}

}  // namespace dw

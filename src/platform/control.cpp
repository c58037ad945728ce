/*
 * Decides whether a point hits a control, and turns presses, drags and releases into clicks.
 */
#include "platform/control.h"

#include <algorithm>

namespace dw {

bool Control::Contains(Vec2 canvasPoint) const {
  // The point is brought into the control's own space, where the area is centred on the origin.
  return !size || Rect::Around({}, *size).Contains(ToCanvas().Inverse()(canvasPoint));
}

Button::Button(Node& parent, std::optional<Vec2> size, std::function<void()> onClick)
    : Control(parent), onClick(std::move(onClick)) {
  // A size of 160 by 40 becomes 160 by 88.
  if (size) this->size = {std::max(size->x, minTouchSize), std::max(size->y, minTouchSize)};
}

void Button::Click() {
  // A copy, since the handler may replace itself.
  if (const auto handler = onClick) handler();
}

void Button::OnPress(Vec2) { SetPressed(isInteractable); }

void Button::OnDrag(Vec2 point) { SetPressed(isInteractable && Contains(point)); }

void Button::OnRelease(Vec2 point) {
  // Worked out first, since the next line clears `isPressed`. The click comes last, when the
  // pressed look is already gone.
  const bool isClick = isInteractable && (isPressed || Contains(point));
  SetPressed(false);
  if (isClick) Click();
}

void Button::SetPressed(bool isOn) {
  // Reports changes only, so repeated drags inside the button do not call the handler again.
  if (std::exchange(isPressed, isOn) != isOn && onPressedChanged) onPressedChanged(isOn);
}

}  // namespace dw

/*
 * Moves the content by one number, `offset`, which `MoveTo` keeps in range. Drags move it at once
 * and add up in `dragged`; once a frame `Coast` turns that sum into a speed, or, with the finger
 * gone, lets the speed carry the content on.
 */
#include "platform/scroll_view.h"

#include <algorithm>

#include "platform/scene.h"

namespace dw {
namespace {

constexpr float friction = 2.6f;  // The rate, a second, at which coasting slows.
constexpr float stopSpeed = 8;    // Canvas units a second.
constexpr float maxSpeed = 9000;  // Canvas units a second.
constexpr float speedFollowing =
    22;  // The rate, a second, at which the speed follows the finger's.

}  // namespace

ScrollView::ScrollView(Node& parent, Vec2 size, float contentHeight)
    : Control(parent, size), content(AddAt({0, size.y / 2})), contentHeight(contentHeight) {
  EveryFrame([this] { Coast(); });
}

// Never negative, so content shorter than the view stays put.
float ScrollView::MaxOffset() const { return std::max(contentHeight - size->y, 0.0f); }

float ScrollView::NormalisedPosition() const {
  return MaxOffset() > 0 ? 1 - offset / MaxOffset() : 1;
}

void ScrollView::SetOffset(float value) {
  velocity = 0;
  MoveTo(value);
}

void ScrollView::Glide(float distance) {
  // Speed that decays at `friction` covers speed / `friction` in all: 260 units need 676 a second.
  // It ends slightly short, at `stopSpeed`.
  velocity = std::clamp(velocity + distance * friction, -maxSpeed, maxSpeed);
}

void ScrollView::OnPress(Vec2 point) {
  isHeld = true;
  fingerY = point.y;
  velocity = 0;
  dragged = 0;
}

void ScrollView::OnDrag(Vec2 point) {
  const float distance = point.y - std::exchange(fingerY, point.y);
  dragged += distance;
  MoveTo(offset + distance);
}

void ScrollView::OnHidden() {
  isHeld = false;
  velocity = 0;
}

void ScrollView::Coast() {
  const float seconds = scene.time.delta;
  if (seconds <= 0) return;
  // Movement from the frame in which the finger lifted still counts towards the fling.
  if (isHeld || dragged != 0) {
    const float fingerSpeed = std::clamp(std::exchange(dragged, 0) / seconds, -maxSpeed, maxSpeed);
    // The speed trails the finger's, by 37% a frame at 60 frames a second, so holding still before
    // letting go kills the fling.
    velocity = Lerp(velocity, fingerSpeed, std::min(speedFollowing * seconds, 1.0f));
  } else if (velocity != 0) {
    velocity *= std::exp(-friction * seconds);
    MoveTo(offset + velocity * seconds);
    if (std::abs(velocity) < stopSpeed || offset <= 0 || offset >= MaxOffset()) velocity = 0;
  }
}

void ScrollView::MoveTo(float value) {
  offset = std::clamp(value, 0.0f, MaxOffset());
  content.position.y = size->y / 2 + offset;
  if (onScrolled) onScrolled();
}

}  // namespace dw

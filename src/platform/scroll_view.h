#pragma once

#include <functional>

#include "platform/control.h"

namespace dw {

// A window onto taller content that follows a finger up and down and coasts when it is flung. A
// drag that began on a button inside it becomes a scroll.
class ScrollView : public Control {
 public:
  ScrollView(Node& parent, Vec2 size, float contentHeight);

  // How far the top of the content lies above the top of the view: 0 to `MaxOffset`.
  float Offset() const { return offset; }
  float MaxOffset() const;
  // Also stops any coasting.
  void SetOffset(float value);
  // 1 with the top of the content in view, 0 with its bottom.
  float NormalisedPosition() const;
  void SetNormalisedPosition(float value) { SetOffset((1 - value) * MaxOffset()); }
  // Scrolls about `distance` further down, smoothly.
  void Glide(float distance);

  // Its origin is the middle of the content's top edge, so its children have a negative y.
  Node& content;
  float contentHeight;
  std::function<void()> onScrolled;

 private:
  std::optional<Rect> ClipArea() const override { return Rect::Around({}, *size); }
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2) override { isHeld = false; }
  void OnCancel() override { isHeld = false; }
  void OnHidden() override;
  void Coast();
  void MoveTo(float value);

  float offset = 0;
  float velocity = 0;  // Units of offset a second.
  float fingerY = 0;
  float dragged = 0;  // Since the last frame.
  bool isHeld = false;
};

}  // namespace dw

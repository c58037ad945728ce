#pragma once

#include <functional>

#include "platform/node.h"

namespace dw {

// An area centred on its node that takes touches: of those under a finger, the one drawn topmost.
// As it stands it swallows them, which keeps them from the controls beneath.
class Control : public Node {
 public:
  // Without a size it covers any screen.
  explicit Control(Node& parent, std::optional<Vec2> size = std::nullopt)
      : Node(parent), size(size) {}

  bool Contains(Vec2 canvasPoint) const;

  std::optional<Vec2> size;

 protected:
  friend class TouchRouter;

  // Points are on the canvas. A touch ends in either `OnRelease` or `OnCancel`.
  virtual void OnPress(Vec2) {}
  virtual void OnDrag(Vec2) {}
  virtual void OnRelease(Vec2) {}
  virtual void OnCancel() {}
};

// Clicks when a finger that went down on it lifts on it. Its children are its look.
class Button : public Control {
 public:
  // A touch area is never smaller than a fingertip, whatever the look.
  static constexpr float minTouchSize = 88;

  Button(Node& parent, std::optional<Vec2> size, std::function<void()> onClick = {});

  bool IsPressed() const { return isPressed; }

  std::function<void()> onClick;
  // For the pressed look.
  std::function<void(bool isPressed)> onPressedChanged;
  // A button that is not interactable still swallows touches.
  bool isInteractable = true;

 protected:
  // What a click does; a subclass may add to it.
  virtual void Click();

 private:
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 point) override;
  void OnCancel() override { SetPressed(false); }
  void OnHidden() override { SetPressed(false); }
  void SetPressed(bool isOn);

  bool isPressed = false;
};

}  // namespace dw

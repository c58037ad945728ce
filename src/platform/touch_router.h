#pragma once

#include <optional>
#include <string_view>

#include "platform/node.h"

namespace dw {

class Control;
class TextField;

// Hands touches, the wheel and typing to the controls of a scene. Points are on the canvas.
class TouchRouter {
 public:
  explicit TouchRouter(Node& canvas) : canvas(canvas) {}

  // The control that a touch at this point would go to, if any.
  Control* ControlAt(Vec2 point) const;

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Lift(Vec2 point);
  void Cancel();
  void Wheel(Vec2 point, float notches) const;
  void Type(std::string_view characters) const;
  void Backspace() const;

 private:
  struct Hit {
    Control* control = nullptr;
    int order = 0;
  };

  static void Search(Node& node, int order, Vec2 point, Hit& best);
  Control* Held() const;
  TextField* Focused() const;

  Node& canvas;
  Handle<Node> held;
  Handle<Node> focused;
  Vec2 pressPoint;
};

}  // namespace dw

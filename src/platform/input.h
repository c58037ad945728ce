#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace dw {

// Something that the player did.
struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, Wheel, BackKey, Text, Backspace, FocusLost };

  Kind kind;
  Vec2 pixel;        // Of a touch or the wheel, from the top left corner.
  float wheel = 0;   // Notches away from the player.
  std::string text;  // UTF-8.
};

// The finger as the physics steps see it. Every touch, and every gap between two touches, lasts
// for at least one step, however short it really was.
class Finger {
 public:
  // In world units; none while no finger is down.
  std::optional<Vec2> Position() const { return current; }
  bool IsDown() const { return current.has_value(); }

  void Press(Vec2 point);
  void Move(Vec2 point);
  void Lift();
  // Moves on to what the coming physics step sees.
  void Step();

 private:
  std::optional<Vec2> Latest() const { return waiting.empty() ? current : waiting.back(); }

  std::optional<Vec2> current;
  std::deque<std::optional<Vec2>> waiting;
  bool isLatestAMove = false;
};

}  // namespace dw

#pragma once

#include <functional>

#include "platform/ease.h"
#include "platform/ticker.h"

namespace dw {

enum class Repeat { Once, Loop, PingPong };

struct Timing {
  float seconds = 0.3f;
  Ease ease = Ease::Out;
  Repeat repeat = Repeat::Once;
  float delay = 0;
};

// Moves one value from `from` to `to` in game time. A new tween has touched nothing and stands
// still; one whose node is hidden waits where it is.
class Tween : public Ticker {
 public:
  Tween(Node& node, Vec2 from, Vec2 to, Timing timing, std::function<void(Vec2)> apply);

  // Back to the start value, not playing.
  void Rewind();
  // Forward from where it stands.
  void Play();
  void Restart();
  // Stops where it stands.
  void Disable() { SetEnabled(false); }
  bool IsPlaying() const { return IsEnabled(); }

  // A tween of one number uses x alone.
  Vec2 from;
  Vec2 to;
  Timing timing;
  std::function<void()> onFinished;

 private:
  void Tick(float seconds) override;
  void Apply() const;
  bool IsFinished() const;

  std::function<void(Vec2)> apply;
  float elapsed = 0;
};

Tween& TweenPosition(Node& node, Vec2 from, Vec2 to, Timing timing);
Tween& TweenScale(Node& node, Vec2 from, Vec2 to, Timing timing);
Tween& TweenScale(Node& node, float from, float to, Timing timing);
Tween& TweenRotation(Node& node, float from, float to, Timing timing);
Tween& TweenAlpha(Node& node, float from, float to, Timing timing);
// Hands `apply` a number on its way from `from` to `to`.
Tween& TweenValue(Node& node, float from, float to, Timing timing,
                  std::function<void(float)> apply);

}  // namespace dw

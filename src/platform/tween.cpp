/*
 * Moves a Vec2 from one value to another over time and hands each step to a callback. `elapsed` is
 * the whole progress: Tick adds to it, Apply turns it into a value and IsFinished checks it
 * against delay plus duration. The free functions attach a tween whose callback writes one
 * property of the node.
 */
#include "platform/tween.h"

#include <algorithm>

#include "platform/scene.h"

namespace dw {

Tween::Tween(Node& node, Vec2 from, Vec2 to, Timing timing, std::function<void(Vec2)> apply)
    : Ticker(node, node.scene.animations),
      from(from),
      to(to),
      timing(timing),
      apply(std::move(apply)) {}

void Tween::Rewind() {
  Disable();
  elapsed = 0;
  apply(from);
}

// A tween with no delay and no length counts as finished at once; the test for 0 still lets it run
// one tick, which applies `to`.
void Tween::Play() { SetEnabled(elapsed == 0 || !IsFinished()); }

void Tween::Restart() {
  Rewind();
  Play();
}

bool Tween::IsFinished() const {
  return timing.repeat == Repeat::Once && elapsed >= timing.delay + timing.seconds;
}

void Tween::Tick(float seconds) {
  elapsed += seconds;
  // A repeating tween stays within one round trip, so that it keeps its precision for ever.
  const float roundTrip = 2 * timing.seconds;
  // With a delay of 1 and 2 seconds each way, 5.5 becomes 1.5, so the delay is not waited for
  // again.
  if (timing.repeat != Repeat::Once && elapsed >= timing.delay + roundTrip) elapsed -= roundTrip;
  Apply();
  if (!IsFinished()) return;
  // Disabled before the callback, so that a Restart from inside `onFinished` stays in force.
  Disable();
  if (onFinished) onFinished();
}

void Tween::Apply() const {
  if (IsFinished()) return apply(to);
  float share = std::max(elapsed - timing.delay, 0.0f) / timing.seconds;
  // On the second half of a round trip, a share of 1.25 becomes 0.75 for PingPong, on the way
  // back, and 0.25 for Loop, started over.
  if (share > 1) share = timing.repeat == Repeat::PingPong ? 2 - share : share - 1;
  apply(Lerp(from, to, Eased(timing.ease, share)));
}

Tween& TweenPosition(Node& node, Vec2 from, Vec2 to, Timing timing) {
  return node.Attach<Tween>(from, to, timing, [&node](Vec2 value) { node.position = value; });
}

Tween& TweenScale(Node& node, Vec2 from, Vec2 to, Timing timing) {
  return node.Attach<Tween>(from, to, timing, [&node](Vec2 value) { node.scale = value; });
}

Tween& TweenScale(Node& node, float from, float to, Timing timing) {
  return TweenScale(node, Uniform(from), Uniform(to), timing);
}

Tween& TweenRotation(Node& node, float from, float to, Timing timing) {
  return TweenValue(node, from, to, timing, [&node](float value) { node.rotation = value; });
}

Tween& TweenAlpha(Node& node, float from, float to, Timing timing) {
  return TweenValue(node, from, to, timing, [&node](float value) { node.color.a = value; });
}

Tween& TweenValue(Node& node, float from, float to, Timing timing,
                  std::function<void(float)> apply) {
  return node.Attach<Tween>(Vec2{from}, Vec2{to}, timing,
                            [apply = std::move(apply)](Vec2 value) { apply(value.x); });
}

}  // namespace dw

#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/ease.h"
#include "platform/sprite.h"
#include "platform/ticker.h"

namespace dw {

class Image;

enum class Channel { X, Y, Scale, ScaleX, ScaleY, Rotation, Alpha };

// A value at a normalised time (0 to 1), and the pace of the way to it from the key before.
struct Key {
  float time = 0;
  float value = 0;
  Ease ease = Ease::InOut;
};

// One keyframed movement of any number of nodes. Nested nodes make a jointed figure.
class AnimationState {
 public:
  AnimationState(float seconds, bool isLooped) : seconds(seconds), isLooped(isLooped) {}

  // `keys` are in order of time; the first and the last hold before and after.
  AnimationState& Keys(Node& target, Channel channel, std::vector<Key> keys);
  // Shows the pictures one after another, each equally long.
  AnimationState& Frames(Image& target, std::span<const Sprite> pictures);

 private:
  friend class Animator;

  float seconds;
  bool isLooped;
  std::vector<std::function<void(float)>> tracks;
};

// Plays one of its states at a time, in game time. `SetEnabled(false)` holds the pose.
class Animator : public Ticker {
 public:
  explicit Animator(Node& node);

  AnimationState& AddState(float seconds, bool isLooped = false);

  // Takes the pose of that time at once, and goes on from there.
  void Play(const AnimationState& state, float normalisedTime = 0);
  bool IsCurrent(const AnimationState& state) const { return current == &state; }
  // From 0 to 1; a state that has ended stays at 1.
  float NormalisedTime() const { return time; }

 private:
  void Tick(float seconds) override;
  void Pose() const;

  std::vector<std::unique_ptr<AnimationState>> states;
  const AnimationState* current = nullptr;
  float time = 0;
};

}  // namespace dw

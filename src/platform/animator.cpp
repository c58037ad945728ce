/*
 * Moves nodes along keyframes. A state holds tracks, each a function of the normalised time;
 * `Tick` advances that time, and `Pose` runs the current state's tracks in the order they were
 * added, so of two that set the same channel the later wins.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/image.h"
#include "platform/scene.h"

namespace dw {
namespace {

// Needs at least one key. With the values 10 at 0.2 and 30 at 0.6, time 0.3 is a quarter of the
// way, which a linear ease turns into 15. `next` is strictly later than `time`, so the division is
// never by zero.
float ValueAt(const std::vector<Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = next[-1];
  const float share = (time - last.time) / (next->time - last.time);
  return Lerp(last.value, next->value, Eased(next->ease, share));
}

void Set(Node& target, Channel channel, float value) {
  switch (channel) {
    case Channel::X: target.position.x = value; break;
    case Channel::Y: target.position.y = value; break;
    case Channel::Scale: target.scale = Uniform(value); break;
    case Channel::ScaleX: target.scale.x = value; break;
    case Channel::ScaleY: target.scale.y = value; break;
    case Channel::Rotation: target.rotation = value; break;
    case Channel::Alpha: target.color.a = value; break;
  }
}

}  // namespace

AnimationState& AnimationState::Keys(Node& target, Channel channel, std::vector<Key> keys) {
  tracks.emplace_back([&target, channel, keys = std::move(keys)](float time) {
    Set(target, channel, ValueAt(keys, time));
  });
  return *this;
}

AnimationState& AnimationState::Frames(Image& target, std::span<const Sprite> pictures) {
  tracks.emplace_back([&target, pictures](float time) {
    // Of four pictures, time 0.6 picks index 2; time 1 would give 4, hence the limit. There must
    // be at least one picture, and the span does not keep them alive.
    const auto index = static_cast<std::size_t>(time * static_cast<float>(pictures.size()));
    target.SetSprite(pictures[std::min(index, pictures.size() - 1)]);
  });
  return *this;
}

Animator::Animator(Node& node) : Ticker(node, node.scene.animations) {}

AnimationState& Animator::AddState(float seconds, bool isLooped) {
  // Held by pointer, so that references to earlier states, and `current`, survive the vector's
  // growth.
  return *states.emplace_back(std::make_unique<AnimationState>(seconds, isLooped));
}

void Animator::Play(const AnimationState& state, float normalisedTime) {
  current = &state;
  time = std::clamp(normalisedTime, 0.0f, 1.0f);
  SetEnabled(true);
  Pose();
}

void Animator::Tick(float seconds) {
  if (!current) return;
  time += seconds / current->seconds;
  if (current->isLooped) {
    // Drops whole rounds, however many a long frame spans: 2.2 becomes 0.2.
    time -= std::floor(time);
  } else if (time >= 1) {
    time = 1;
    SetEnabled(false);
  }
  Pose();
}

void Animator::Pose() const {
  for (const auto& track : current->tracks) track(time);
}

}  // namespace dw

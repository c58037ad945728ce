#pragma once

#include <algorithm>

#include "platform/scene.h"

namespace dw {

// The moment at which an animation began. The well's animations are worked out from it when a frame
// is drawn, so a game that nobody watches pays nothing for them.
class Cue {
 public:
  void Start(const Scene& scene) { startTime = scene.time.game; }
  void Clear() { startTime = never; }

  float Age(const Scene& scene) const { return static_cast<float>(scene.time.game - startTime); }
  // From 0 to 1 over `seconds`; 1 if it has not been started.
  float Progress(const Scene& scene, float seconds) const {
    return std::min(Age(scene) / seconds, 1.0f);
  }

 private:
  static constexpr double never = -1e9;

  double startTime = never;
};

}  // namespace dw

#pragma once

#include <cstdint>

#include "platform/drawing.h"
#include "platform/node.h"

namespace dw {

// Each particle draws its own value from between the two.
struct Between {
  float low = 0;
  float high = 0;
};

// Lengths are in canvas units, in the world too; times in seconds, angles in degrees.
struct ParticleStyle {
  const Sprite* sprite = nullptr;
  int count = 12;
  // A looped emitter keeps `count` particles in flight; any other throws them once.
  bool isLooped = false;
  Between lifetime{0.4f, 0.7f};
  Between delay;
  Vec2 area;  // The box in which they are born.
  Between direction{0, 360};
  Between speed{150, 400};
  float drag = 0;  // The rate, a second, at which they lose their speed.
  Vec2 gravity;
  Between startScale{1, 1};
  float endScale = 0;  // A factor of the start scale.
  Between rotation{0, 360};
  Between spin;
  Color startColor;
  Color endColor;
  float fadeIn = 0;  // The share of a life over which they appear.
  Blend blend = Blend::Alpha;
};

// Throws particles, anew each time it is shown. A particle's place is a function of the time, so
// nothing is simulated and particles that nobody draws cost nothing.
class Particles : public Node {
 public:
  Particles(Node& parent, const ParticleStyle& style);

  void Restart();

  ParticleStyle style;

 private:
  void OnShown() override { Restart(); }
  void Draw(Painter& painter) override;
  void DrawParticle(Painter& painter, std::uint64_t identity, float age, float lifetime) const;

  double startTime = 0;
  std::uint64_t seed = 0;
};

}  // namespace dw

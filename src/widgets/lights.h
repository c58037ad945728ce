#pragma once

#include "platform/image.h"
#include "platform/particles.h"
#include "widgets/style.h"

namespace dw {

// Slowly turning rays around a glow, for behind a prize.
Node& AddSunburst(Node& parent, Vec2 at, float diameter, Color tint = Palette::amber);
Image& AddGlow(Node& parent, Vec2 at, float diameter, Color tint = Palette::gold);
// Small stars that come and go within `area`.
Particles& AddTwinkles(Node& parent, Vec2 at, Vec2 area, int count);
// Sparks that fly about `reach` units apart, each time they are shown or restarted.
Particles& AddSparkBurst(Node& parent, Vec2 at, float reach, int count);

// Drizzle over the whole screen, and now and then a shooting star across its upper part.
class NightWeather : public Node {
 public:
  explicit NightWeather(Node& parent);

  Particles& rain;
  Image& shootingStar;
};

}  // namespace dw

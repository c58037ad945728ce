/*
 * Provides the light effects behind and around other widgets: glows, turning rays, star particles
 * and the night weather. The helpers add nodes that run by themselves and return them for further
 * changes. The weather joins looping rain with a shooting star driven by a looping animation.
 */
#include "widgets/lights.h"

#include "platform/animator.h"
#include "platform/screen.h"
#include "platform/tween.h"
#include "sprites/frames.h"

namespace dw {
namespace {

constexpr float rainHeading = 256;
// Equal bounds give all drops one heading and one tilt, 256 - 270 = -14 degrees, so each picture
// stays in line with its fall. The area exceeds the largest screen, which keeps the slanting rain
// from leaving bare edges.
constexpr ParticleStyle drizzle{.sprite = &ResourceManager::raindropSprite,
                                .count = 70,
                                .isLooped = true,
                                .lifetime = {0.5f, 0.8f},
                                .area = Screen::maxSize + Vec2{200, 400},
                                .direction = {rainHeading, rainHeading},
                                .speed = {650, 950},
                                .startScale = {0.6f, 1.1f},
                                .endScale = 1,
                                .rotation = {rainHeading - 270, rainHeading - 270},
                                .startColor = Palette::white.WithAlpha(0.5f),
                                .endColor = Palette::white.WithAlpha(0.1f),
                                .fadeIn = 0.2f};

constexpr float shootingStarPeriod = 7;
constexpr Vec2 shootingStarFrom{380, 560};
constexpr Vec2 shootingStarTo{-340, 280};

}  // namespace

Image& AddGlow(Node& parent, Vec2 at, float diameter, Color tint) {
  Image& glow = parent.AddAt<Image>(at, ResourceManager::softLightSprite, Uniform(diameter));
  glow.color = tint;
  return glow;
}

Node& AddSunburst(Node& parent, Vec2 at, float diameter, Color tint) {
  Node& burst = parent.AddAt(at);
  burst.color = tint;
  // The glow is added before the rays and is a separate node, so it stays still while they turn.
  AddGlow(burst, {}, diameter * 0.7f, Palette::white.WithAlpha(0.5f)).blend = Blend::Add;
  Image& rays = burst.Add<Image>(ResourceManager::sunburstSprite, Uniform(diameter));
  rays.blend = Blend::Add;
  // A full turn ends where it began, so the loop shows no jump. At 24 seconds a turn, the rays
  // move 15 degrees a second.
  TweenRotation(rays, 0, -360, {24, Ease::Linear, Repeat::Loop}).Play();
  return burst;
}

Particles& AddTwinkles(Node& parent, Vec2 at, Vec2 area, int count) {
  // At no more than 12 units a second for at most 1.6 seconds, a star drifts about 19 units at the
  // most and seems to twinkle in place.
  return parent.AddAt<Particles>(at, ParticleStyle{.sprite = &ResourceManager::twinkleSprite,
                                                   .count = count,
                                                   .isLooped = true,
                                                   .lifetime = {0.8f, 1.6f},
                                                   .area = area,
                                                   .speed = {0, 12},
                                                   .startScale = {0.5f, 1},
                                                   .rotation = {},
                                                   .startColor = Palette::cream,
                                                   .endColor = Palette::gold,
                                                   .fadeIn = 0.3f});
}

Particles& AddSparkBurst(Node& parent, Vec2 at, float reach, int count) {
  // Speeds are multiplied by the drag so that `reach` stays a distance. Where drag slows a spark
  // in proportion to its speed, its whole path is speed / drag: a reach of 100 gives speeds of 300
  // to 600, and paths of up to 50 to 100 units.
  constexpr float drag = 6;
  return parent.AddAt<Particles>(at, ParticleStyle{.sprite = &ResourceManager::twinkleSprite,
                                                   .count = count,
                                                   .lifetime = {0.3f, 0.55f},
                                                   .speed = {reach * drag / 2, reach * drag},
                                                   .drag = drag,
                                                   .startScale = {0.4f, 0.8f},
                                                   .spin = {-200, 200},
                                                   .endColor = Palette::gold});
}

NightWeather::NightWeather(Node& parent)
    : Node(parent),
      rain(Add<Particles>(drizzle)),
      shootingStar(Add<Image>(ResourceManager::shootingStarSprite)) {
  constexpr float start = 0.2f;
  constexpr float end = 0.34f;
  // The flight goes 720 units left and 280 down in a straight line, so one fixed angle fits all of
  // it.
  shootingStar.rotation = AngleOf(shootingStarTo - shootingStarFrom);
  Animator& animator = Attach<Animator>();
  // Both axes share their key times and linear easing, which keeps the path straight. Alpha is 0
  // at both ends and peaks midway, at 0.27, so the jump back to the start of the path is never
  // seen. The keys of all three channels must move together.
  animator.Play(
      animator.AddState(shootingStarPeriod, true)
          .Keys(shootingStar, Channel::X,
                {{start, shootingStarFrom.x}, {end, shootingStarTo.x, Ease::Linear}})
          .Keys(shootingStar, Channel::Y,
                {{start, shootingStarFrom.y}, {end, shootingStarTo.y, Ease::Linear}})
          .Keys(shootingStar, Channel::Alpha, {{start, 0}, {(start + end) / 2, 1}, {end, 0}}));
}

}  // namespace dw

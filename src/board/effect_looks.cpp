/*
 * Builds blasts and hits from two kinds of part: flares that swell and fade, and sprays of
 * particles. The functions hang these parts under the given node and leave the playing to them.
 * The blasts take their sizes from Bomb's own measures, so a change of reach there also changes
 * the picture. AddSwell and AddSpray return the new part, whose style the callers then adjust.
 */
#include "board/effect_looks.h"

#include "board/bomb.h"
#include "board/flare.h"
#include "data/data_master.h"
#include "platform/particles.h"
#include "sprites/effects.h"

namespace dw::EffectLooks {
namespace {

using namespace ResourceManager;

// The colours of the four marbles.
constexpr Color blue = Color::Hex(0x58B4FF);
constexpr Color orange = Color::Hex(0xFF9A3C);
constexpr Color purple = Color::Hex(0xC67BFF);
constexpr Color gold = Color::Hex(0xFFDF6E);
constexpr Color pink = Color::Hex(0xFF6FAE);
constexpr Color white;

// The scale at which a picture is this many world units in radius.
Vec2 ScaleFor(const Sprite& sprite, float radius) {
  // If a world unit had 100 canvas units, a radius of 2 would need 400 across, so a sprite 200
  // wide would get a scale of 2.
  return Uniform(2 * radius * Screen::canvasUnitsPerWorldUnit / sprite.size.x);
}

Flare& AddSwell(Node& effect, const Sprite& sprite, float radius, Color color, float seconds) {
  const Vec2 full = ScaleFor(sprite, radius);
  return effect.Add<Flare>(FlareStyle{
      .sprite = &sprite, .from = full * 0.2f, .to = full, .seconds = seconds, .color = color});
}

// Particles that come to rest at about `radius` world units.
Particles& AddSpray(Node& effect, const Sprite& sprite, int count, float radius, Color color) {
  // Under a drag proportional to speed, a particle travels speed / drag in the end, so starting at
  // radius * drag brings it to rest at radius. In 0.45 seconds, the shortest life, it covers about
  // 89 percent of that.
  constexpr float drag = 5;
  const float speed = radius * Screen::canvasUnitsPerWorldUnit * drag;
  // The start is opaque whatever the alpha of `color`, which counts only at the end; RockHit
  // passes 0 to let its dust fade out.
  return effect.Add<Particles>(ParticleStyle{.sprite = &sprite,
                                             .count = count,
                                             .lifetime = {0.45f, 0.9f},
                                             .speed = {0.35f * speed, 1.1f * speed},
                                             .drag = drag,
                                             .gravity = {0, -160},
                                             .startScale = {0.35f, 0.9f},
                                             .spin = {-240, 240},
                                             .startColor = color.WithAlpha(1),
                                             .endColor = color});
}

// The ring stops where the last pieces caught lie, so the player learns the blast's reach.
void AddRoundBlast(Node& effect, float areaRadius, Color color, int starCount) {
  const float radius = areaRadius + DataMaster::ballColSize;
  AddSwell(effect, softGlowSprite, 1.3f * radius, color.WithAlpha(0.45f), 0.5f);
  // Flare chooses its layer in its constructor, so changing the blend afterwards leaves the ring
  // in the light layer.
  AddSwell(effect, ringSprite, 1.08f * radius, color, 0.6f).style.blend = Blend::Alpha;
  AddSwell(effect, ringSprite, 0.8f * radius, color.WithAlpha(0.5f), 0.45f).style.delay = 0.07f;
  AddSpray(effect, starParticleSprite, starCount, radius, color);
  AddSpray(effect, sparkSprite, starCount / 2, radius, white);
}

void AddBeam(Node& effect, float degrees, float halfWidth, Color color) {
  // The length goes through ScaleFor and reaches wholeRadius on both sides of the centre. The
  // width is a bare multiple of halfWidth, so it also depends on the height of the sprite.
  const float length = ScaleFor(beamSprite, Bomb::wholeRadius).x;
  const FlareStyle beam{.sprite = &beamSprite,
                        .from = {0.3f, 0.4f * halfWidth},
                        .to = {length, 3 * halfWidth},
                        .seconds = 0.55f,
                        .color = color,
                        .blend = Blend::Alpha};
  // The angle belongs to the node because a style's spin would turn the beam as it grows.
  effect.Add<Flare>(beam).rotation = degrees;
}

}  // namespace

void SmallBlast(Node& effect) { AddRoundBlast(effect, Bomb::smallRadius, blue, 10); }

void LargeBlast(Node& effect) { AddRoundBlast(effect, Bomb::largeRadius, purple, 22); }

void CrossBlast(Node& effect) {
  const float halfWidth = Bomb::crossHalfWidth + DataMaster::ballColSize;
  for (const float degrees : {0.0f, 90.0f}) AddBeam(effect, degrees, halfWidth, orange);
  // A white pair a third as wide gives the orange beams a bright core.
  for (const float degrees : {0.0f, 90.0f}) AddBeam(effect, degrees, halfWidth / 3, white);
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    // Each arm has its own spray, 12 degrees wide, that comes to rest about 4 world units out.
    AddSpray(effect, starParticleSprite, 8, 4, gold).style.direction = {degrees - 6, degrees + 6};
  }
  AddSwell(effect, softGlowSprite, 1.4f, orange.WithAlpha(0.5f), 0.5f);
}

void WholeBlast(Node& effect) {
  AddRoundBlast(effect, 0.6f * Bomb::wholeRadius, gold, 44);
  float delay = 0;
  for (const Color color : {pink, purple, blue}) {
    FlareStyle& ring = AddSwell(effect, ringSprite, 0.6f * Bomb::wholeRadius, color, 0.6f).style;
    // The sum is made before it is assigned, so these rings start at 0.12, 0.24 and 0.36 seconds,
    // after the gold one from AddRoundBlast.
    ring.delay = delay += 0.12f;
    ring.blend = Blend::Alpha;
  }
}

void BombFlash(Node& effect) {
  AddSwell(effect, flashSprite, 0.9f, white.WithAlpha(0.7f), 0.2f).style.spin = 30;
}

void RockHit(Node& effect) {
  AddSwell(effect, flashSprite, 0.6f, gold, 0.2f);
  ParticleStyle& dust = AddSpray(effect, smokeSprite, 4, 0.45f, white.WithAlpha(0)).style;
  dust.lifetime = {0.3f, 0.5f};
  dust.startScale = {0.35f, 0.6f};
  ParticleStyle& chips = AddSpray(effect, splinterSprite, 7, 0.9f, white).style;
  // `dust` is still read here, so adding a second part must not move the first in memory.
  chips.lifetime = dust.lifetime;
  chips.gravity = {0, -900};
}

void SeedHit(Node& effect) {
  AddSwell(effect, ringSprite, 0.7f, gold, 0.35f);
  AddSpray(effect, sparkSprite, 8, 0.8f, gold).style.lifetime = {0.3f, 0.5f};
}

void BossHit(Node& effect) {
  AddSwell(effect, flashSprite, 0.9f, gold, 0.25f).style.spin = -25;
  // So short a life ends before the drag has stopped the stars: they cover about 63 to 78 percent
  // of their way.
  AddSpray(effect, starParticleSprite, 6, 1.2f, gold).style.lifetime = {0.2f, 0.3f};
}

void BossBombHit(Node& effect) {
  AddSwell(effect, flashSprite, 1.4f, orange, 0.35f).style.spin = 40;
  AddSwell(effect, ringSprite, 1.5f, white, 0.45f);
  AddSpray(effect, starParticleSprite, 14, 1.7f, gold).style.lifetime = {0.3f, 0.5f};
}

}  // namespace dw::EffectLooks

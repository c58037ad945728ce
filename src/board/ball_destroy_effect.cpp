/*
 * Plays the burst for one broken piece and hands the effect back to its pool when the burst is
 * over. A start remembers the pool, turns the ball type into one table entry, and uses that entry
 * for the ring colour and both particle pictures. A sequence then waits out the lifetime and
 * pushes the effect back.
 */
#include "board/ball_destroy_effect.h"

#include "board/flare.h"
#include "platform/particles.h"
#include "sprites/effects.h"

namespace dw {
namespace {

constexpr float lifetime = 0.7f;

// The five colours, then blocks.
constexpr int rockEntry = DataMaster::colorCount;
constexpr std::array ringColors{Color::Hex(0xFFCE2E), Color::Hex(0x62CF45), Color::Hex(0x3FA9F5),
                                Color::Hex(0xB267F0), Color::Hex(0xF1ECFF), Color::Hex(0xE0A868)};

constexpr FlareStyle ringStyle{.sprite = &ResourceManager::ringSprite,
                               .from = Uniform(0.25f),
                               .to = Uniform(0.6f),
                               .blend = Blend::Alpha};
constexpr ParticleStyle dropletStyle{.count = 9,
                                     .lifetime = {0.35f, 0.6f},
                                     .speed = {260, 620},
                                     .drag = 4.5f,
                                     .gravity = {0, -700},
                                     .startScale = {0.35f, 0.8f}};
// The longest-lived emblem lasts exactly `lifetime`, so lengthening these particles alone would
// have them cut off when the effect goes back to the pool.
constexpr ParticleStyle emblemStyle{.count = 3,
                                    .lifetime = {0.5f, lifetime},
                                    .direction = {30, 150},
                                    .speed = {250, 430},
                                    .drag = 1.5f,
                                    .gravity = {0, -1200},
                                    .startScale = {0.7f, 1},
                                    .spin = {-300, 300}};

}  // namespace

BallDestroyEffect::BallDestroyEffect(Node& parent)
    : Node(parent),
      ring(Add<Flare>(ringStyle)),
      droplets(Add<Particles>(dropletStyle)),
      emblems(Add<Particles>(emblemStyle)) {}

void BallDestroyEffect::StartDestroyEffect(ObjectPool<BallDestroyEffect>& home, BallType ballType) {
  pool = &home;
  // Bombs, links and other types without a colour fall back to entry 0; a block takes entry 5,
  // after the five colours.
  int entry = IsColor(ballType) ? Index(ballType) : 0;
  if (ballType == BallType::Rock) entry = rockEntry;
  ring.style.color = ringColors[entry];
  droplets.style.sprite = &ResourceManager::ballParticleMaterials[entry];
  emblems.style.sprite = &ResourceManager::ballParticle2Materials[entry];
  // A wait left from an earlier start would otherwise push the effect back in the middle of this
  // burst.
  StopSequences();
  Start(PlayDestroyEffect(lifetime));
}

void BallDestroyEffect::DestroyEffect() {
  // Before the first start there is no pool, and the call does nothing.
  if (pool) pool->Push(*this);
}

Sequence BallDestroyEffect::PlayDestroyEffect(float delay) {
  co_await Seconds(delay);
  DestroyEffect();
}

}  // namespace dw

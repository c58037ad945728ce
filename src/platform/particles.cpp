/*
 * Draws bursts or loops of particles without keeping any state for each. `Restart` fixes a start
 * time and a seed; `Draw` replays the same random numbers from that seed in every frame and
 * derives each particle's age and identity, from which `DrawParticle` computes its look. The order
 * of the random draws is thus part of the result: adding or moving one changes the particles.
 */
#include "platform/particles.h"

#include "platform/painter.h"
#include "platform/scene.h"

namespace dw {
namespace {

float Pick(Random& random, Between range) { return random.Range(range.low, range.high); }

}  // namespace

Particles::Particles(Node& parent, const ParticleStyle& style) : Node(parent), style(style) {
  Restart();
}

void Particles::Restart() {
  startTime = scene.time.game;
  seed = scene.decoration.Bits();
}

void Particles::Draw(Painter& painter) {
  const double elapsed = scene.time.game - startTime;
  if (!style.sprite || (!style.isLooped && elapsed > style.delay.high + style.lifetime.high))
    return;

  Random random(seed);
  for (int index = 0; index < style.count; ++index) {
    const float lifetime = Pick(random, style.lifetime);
    const float delay = Pick(random, style.delay);
    std::uint64_t identity = random.Bits();
    double age = elapsed - delay;
    if (style.isLooped) {
      // Each is reborn as another after its life and its delay, and starts part of the way through.
      const double period = lifetime + delay;
      // The random share of a period spreads the births. With a lifetime of 0.5, a delay of 0.5
      // and a share of 0.3, an elapsed 2.0 gives time 2.3: two rebirths and age 0.3, so it is
      // drawn. At 2.4 the age is 0.7 and it waits unseen.
      const double time = elapsed + period * random.Range(0, 1);
      identity += static_cast<std::uint64_t>(time / period);
      age = std::fmod(time, period);
    }
    if (age >= 0 && age < lifetime)
      DrawParticle(painter, identity, static_cast<float>(age), lifetime);
  }
}

void Particles::DrawParticle(Painter& painter, std::uint64_t identity, float age,
                             float lifetime) const {
  Random random(identity);
  const Vec2 birthplace = Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * style.area;
  const Vec2 heading = Direction(Pick(random, style.direction));
  const float speed = Pick(random, style.speed);
  const float startScale = Pick(random, style.startScale);
  const float startRotation = Pick(random, style.rotation);
  const float spin = Pick(random, style.spin);

  // `Draw` passes only ages from 0 to below the lifetime, so the divisor is above zero and `life`
  // stays below 1.
  const float life = age / lifetime;
  // The integral of a speed that decays exponentially. With drag 2 and age 1 it is about 0.43
  // instead of 1, and it never exceeds 1 / drag. Gravity is not slowed by it.
  const float travel = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  const Vec2 place = birthplace + heading * (speed * travel) + style.gravity * (age * age / 2);
  const float size = startScale * Lerp(1.0f, style.endScale, life * life);
  Color tint = Lerp(style.startColor, style.endColor, life);
  // With a `fadeIn` of 0 the test fails, which also avoids dividing by zero.
  if (life < style.fadeIn) tint.a *= life / style.fadeIn;

  const float unit = UnitsPerCanvasUnit();
  painter.Quad(style.sprite->texture, style.sprite->Bounds(), style.sprite->uv, tint, style.blend,
               Transform::From(place * unit, startRotation + spin * age, Uniform(size * unit)));
}

}  // namespace dw

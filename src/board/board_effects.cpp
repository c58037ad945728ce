/*
 * Shows short effects from fixed pools. Show takes a node of the wanted kind, fills it on first
 * use, places it and starts a timer that gives it back. Sparks have a pool of their own and are
 * handed it when they start. The Kind enum, the recipes and the pools share one index, with the
 * blasts first, so a bomb size doubles as a kind.
 */
#include "board/board_effects.h"

#include "board/ball.h"
#include "board/ball_destroy_effect.h"
#include "board/draw_order.h"
#include "board/effect_looks.h"

namespace dw {
namespace {

// How to make one kind. The pool size caps how many show together: with 30 rock hits of half a
// second each, a 31st within that time is dropped.
struct Recipe {
  void (*build)(Node&);
  int poolSize;
  float seconds;
};

// By kind.
constexpr std::array recipes{
    Recipe{EffectLooks::SmallBlast, 8, 1},     Recipe{EffectLooks::CrossBlast, 5, 1},
    Recipe{EffectLooks::LargeBlast, 5, 1},     Recipe{EffectLooks::WholeBlast, 5, 1},
    Recipe{EffectLooks::BombFlash, 2, 0.2f},   Recipe{EffectLooks::RockHit, 30, 0.5f},
    Recipe{EffectLooks::SeedHit, 5, 0.5f},     Recipe{EffectLooks::BossHit, 2, 0.3f},
    Recipe{EffectLooks::BossBombHit, 2, 0.5f},
};

// Enough for a blast that takes the whole well.
constexpr int sparkCount = 80;

Sequence ReturnAfter(ObjectPool<Node>& pool, Node& effect, float seconds) {
  co_await Seconds(seconds);
  pool.Push(effect);
}

}  // namespace

BoardEffects::BoardEffects(Node& parent)
    : root(parent.Add()), sparkPool(root.Add<ObjectPool<BallDestroyEffect>>(sparkCount)) {
  // Checks the number of recipes but not their order, so a new kind must go in the same place in
  // both the enum and the table.
  static_assert(recipes.size() == end);
  root.sortOrder = DrawOrder::effect;
  for (int kind = 0; kind < end; ++kind) {
    pools[kind] = &root.Add<ObjectPool<Node>>(recipes[kind].poolSize);
  }
}

void BoardEffects::Show(int kind, Vec2 pos) {
  Node* effect = pools[kind]->Pop();
  if (!effect) return;
  // Nodes keep their children when they go back to the pool, so build runs once per node. A build
  // function that added no children would run again at each use.
  if (effect->Children().empty()) recipes[kind].build(*effect);
  effect->position = pos;
  effect->Start(ReturnAfter(*pools[kind], *effect, recipes[kind].seconds));
}

void BoardEffects::ShowSparkEffect(Vec2 pos, BallType type) {
  // The colour is tested before Pop, so other types take nothing from the pool.
  BallDestroyEffect* spark = IsColor(type) ? sparkPool.Pop() : nullptr;
  if (!spark) return;
  spark->position = pos;
  spark->StartDestroyEffect(sparkPool, type);
}

void BoardEffects::ShowRockHitEffect(const Ball& ball) { Show(rockHit, ball.Pos()); }

void BoardEffects::ShowSeedHitEffect(const Ball& ball) { Show(seedHit, ball.Pos()); }

void BoardEffects::ShowBossHitEffect(const Ball& ball) { Show(bossHit, ball.Pos()); }

void BoardEffects::ShowBossHitBombEffect(const Ball& ball) { Show(bossBombHit, ball.Pos()); }

void BoardEffects::PlayBombEffect(Vec2 pos, BombType size) {
  // End means no size. Its index lies past the blasts and would pick something else.
  if (size < BombType::End) Show(Index(size), pos);
}

void BoardEffects::ShowBombDestroy(Vec2 pos) { Show(bombFlash, pos); }

void BoardEffects::ClearAllDestroyEffect() {
  for (BallDestroyEffect* spark : sparkPool.InUse()) spark->DestroyEffect();
  for (int kind = rockHit; kind < end; ++kind) Clear(kind);
}

void BoardEffects::ClearAllBombEffect() {
  for (int kind = 0; kind <= bombFlash; ++kind) Clear(kind);
}

void BoardEffects::Clear(int kind) {
  for (Node* effect : pools[kind]->InUse()) pools[kind]->Push(*effect);
}

int BoardEffects::ShowingCount() const {
  std::size_t count = sparkPool.InUse().size();
  for (const ObjectPool<Node>* pool : pools) count += pool->InUse().size();
  return static_cast<int>(count);
}

}  // namespace dw

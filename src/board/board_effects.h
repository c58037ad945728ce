#pragma once

#include <array>

#include "data/data_master.h"
#include "data/object_pool.h"

namespace dw {

class Ball;
class BallDestroyEffect;

// The short-lived pictures over the well. Each kind has a pool, to which it returns by itself;
// when a pool is empty, play goes on without the picture.
class BoardEffects {
 public:
  explicit BoardEffects(Node& parent);

  // The burst of a colour ball; other types show nothing.
  void ShowSparkEffect(Vec2 pos, BallType type);
  void ShowRockHitEffect(const Ball& ball);
  void ShowSeedHitEffect(const Ball& ball);
  void ShowBossHitEffect(const Ball& ball);
  void ShowBossHitBombEffect(const Ball& ball);
  // A blast in the shape of its size. The small one also marks the use of an item.
  void PlayBombEffect(Vec2 pos, BombType size);
  // The flash of a bomb that the player fired.
  void ShowBombDestroy(Vec2 pos);

  // End what still shows: the sparks and hits, and the blasts.
  void ClearAllDestroyEffect();
  void ClearAllBombEffect();
  int ShowingCount() const;

 private:
  // The blasts come first, in the order of their sizes.
  enum Kind { bombFlash = DataMaster::bombTypeCount, rockHit, seedHit, bossHit, bossBombHit, end };

  void Show(int kind, Vec2 pos);
  void Clear(int kind);

  Node& root;
  ObjectPool<BallDestroyEffect>& sparkPool;
  std::array<ObjectPool<Node>*, end> pools;
};

}  // namespace dw

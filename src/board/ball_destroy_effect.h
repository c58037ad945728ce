#pragma once

#include "data/data_master.h"
#include "data/object_pool.h"

namespace dw {

class Flare;
class Particles;

// The burst where a piece breaks: a ring, droplets of its colour and a few of its emblems.
class BallDestroyEffect : public Node {
 public:
  explicit BallDestroyEffect(Node& parent);

  // Plays, then goes back to `home` by itself.
  void StartDestroyEffect(ObjectPool<BallDestroyEffect>& home, BallType ballType);
  // Goes back at once.
  void DestroyEffect();

 private:
  Sequence PlayDestroyEffect(float delay);

  ObjectPool<BallDestroyEffect>* pool = nullptr;
  Flare& ring;
  Particles& droplets;
  Particles& emblems;
};

}  // namespace dw

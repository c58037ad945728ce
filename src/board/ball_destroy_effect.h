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

  // Plays, then goes back to `pool` by itself.
  void StartDestroyEffect(ObjectPool<BallDestroyEffect>& pool, BallType ballType);

 private:
  Sequence PlayDestroyEffect(ObjectPool<BallDestroyEffect>& pool);

  Flare& ring;
  Particles& droplets;
  Particles& emblems;
};

}  // namespace dw

#pragma once

#include "platform/node.h"

namespace dw {

class Tween;

// Every few seconds, while it is shown, a star shoots down across the screen from a new height.
class ShootingStarRandomizer : public Node {
 public:
  explicit ShootingStarRandomizer(Node& parent);

  void Init();

  Node& star;

 private:
  void OnStart() override { Init(); }
  void OnShown() override { Init(); }
  Sequence PlayShootingStarEffect();

  Tween& tweenPos;
};

}  // namespace dw

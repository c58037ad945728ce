#pragma once

#include "platform/animator.h"
#include "platform/node.h"

namespace dw {

// The Wobblin that leaps up with its umbrella when a stage is won, dances, and floats away.
class ClearDancer : public Node {
 public:
  static constexpr float seconds = 1.9f;

  explicit ClearDancer(Node& parent);

  void Dance() { animator.Play(dance); }

 private:
  void AddFigure();
  void AddBanner();

  Animator& animator;
  AnimationState& dance;
};

}  // namespace dw

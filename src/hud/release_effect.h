#pragma once

#include <functional>

#include "board/ball.h"
#include "platform/image.h"
#include "platform/tween.h"

namespace dw {

class GoalSlot;

// A picture's way across the play frame, and what its arrival means. All of it is settled at the
// launch, since the piece it stands for may be gone by then.
struct Flight {
  // What is carried to `targetBall`.
  enum class Spread { None, Frog, Ice };

  const Sprite* picture = nullptr;
  Vec2 from;
  Vec2 to;
  float seconds = 0.9f;
  float startScale = 2;
  GoalSlot* slot = nullptr;  // Pulses on arrival.
  bool isSilent = false;
  bool needsOpenSlot = true;
  Spread spread = Spread::None;
  Handle<Ball> targetBall;
};

// A pooled flying star: it flies with a trail, shrinking, reports its arrival and bursts.
class ReleaseEffect : public Node {
 public:
  // `onArrived` is called at the end of each flight, `onDone` when the star is free again.
  ReleaseEffect(Node& parent, std::function<void(const Flight&)> onArrived,
                std::function<void(ReleaseEffect&)> onDone);

  void ShowReleaseEffect(const Flight& value);
  // The picture is a coin that spins and does not shrink.
  void ShowGetCoinEffect(Vec2 fromPos, Vec2 toPos);

  Node& trail;
  Image& imageBall;
  Node& finishEffect;

 private:
  void OnFinishedReleaseEffect();
  Sequence PlayFinishedReleaseEffect();
  Sequence PlayCoinAnim();

  std::function<void(const Flight&)> onArrived;
  std::function<void(ReleaseEffect&)> onDone;
  Tween& tweenPos;
  Tween& tweenScale;
  Flight flight;
};

}  // namespace dw

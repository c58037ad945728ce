#pragma once

#include "platform/control.h"
#include "platform/image.h"
#include "platform/tween.h"

namespace dw {

// The hand that shows where to draw or tap. Positions are in the play frame.
class TutorialHand : public Node {
 public:
  explicit TutorialHand(Node& parent);

  // Slides from one point to the other, over and over.
  void PlayTutorialHandMove(Vec2 from, Vec2 to, float duration);
  // Changes the way of the sliding hand without interrupting it.
  void SetPath(Vec2 from, Vec2 to);
  void PlayTutorialHandClick(Vec2 pos);
  void SetPositionTutorialHandClick(Vec2 pos) { position = pos; }
  void HideTutorialHand() { SetActive(false); }
  bool IsTapping() const {
    return IsShown() && tweenPosTutorialHand.timing.repeat == Repeat::PingPong;
  }

  // A ring around the tapped point, which may itself be tapped.
  Button& objTutoFocusHandFrame;
  Image& glove;

 private:
  void Play(const Sprite& look, Timing timing);

  Tween& tweenPosTutorialHand;
};

}  // namespace dw

#include "tutorials/tutorial_hand.h"

#include "sprites/effects.h"
#include "sprites/pointers.h"
#include "widgets/style.h"

namespace dw {
namespace {

// Some ways run through the middle of their pieces and some half a piece below. A fingertip this
// far above the way rests on the pieces in both cases.
constexpr Vec2 fingertip{0, 32};
constexpr Vec2 tapReach{0, 25};
constexpr Vec2 ringSize{150, 150};

}  // namespace

TutorialHand::TutorialHand(Node& parent)
    : Node(parent),
      objTutoFocusHandFrame(Add<Button>(Uniform(Button::minTouchSize))),
      glove(Add<Image>()),
      tweenPosTutorialHand(TweenPosition(glove, {}, {}, {})) {
  auto& ring = objTutoFocusHandFrame.Add<Image>(ResourceManager::ringSprite, ringSize);
  ring.color = Palette::gold;
  TweenScale(ring, 1, 1.2f, {0.5f, Ease::InOut, Repeat::PingPong}).Restart();
}

void TutorialHand::PlayTutorialHandMove(Vec2 from, Vec2 to, float duration) {
  position = {};
  SetPath(from, to);
  Play(ResourceManager::tutorialHandSprite, {duration, Ease::InOut, Repeat::Loop});
}

void TutorialHand::SetPath(Vec2 from, Vec2 to) {
  tweenPosTutorialHand.from = from + fingertip;
  tweenPosTutorialHand.to = to + fingertip;
}

void TutorialHand::PlayTutorialHandClick(Vec2 pos) {
  position = pos;
  tweenPosTutorialHand.from = -tapReach;
  tweenPosTutorialHand.to = tapReach;
  Play(ResourceManager::handClickBigSprite, {0.75f, Ease::InOut, Repeat::PingPong});
}

void TutorialHand::Play(const Sprite& look, Timing timing) {
  objTutoFocusHandFrame.SetActive(false);
  glove.SetSprite(look);
  SetActive(true);
  tweenPosTutorialHand.timing = timing;
  tweenPosTutorialHand.Restart();
}

}  // namespace dw

/*
 * Places a box, an arrow and an optional caption over the play screen, from a table indexed by
 * step. ShowTutoFocusObject moves the whole node, and the caption is shifted back to a fixed spot.
 * The button is switched on from outside; hiding the box switches it off, so that the next showing
 * starts without it.
 */
#include "tutorials/focus_box.h"

#include <optional>

#include "profile/player_info_manager.h"
#include "sprites/pointers.h"
#include "widgets/panels.h"

namespace dw {
namespace {

struct Place {
  Vec2 position;
  bool isArrowBelow;
  std::optional<TextCode> caption;
};

constexpr Place places[] = {
    {{155, 680}, true},
    {{-259, 650}, true},
    {{-175, -482.5f}, false},
    {{-295, -482.5f}, false, TextCode::NewItem},
    {{-175, -482.5f}, false, TextCode::NewItem},
    {{-55, -482.5f}, false, TextCode::NewItem},
    {{135, -482.5f}, false, TextCode::NewItem},
    {{-215, 575}, true, TextCode::TimeMode},
};

constexpr Vec2 boxSize{150, 150};
constexpr Vec2 captionPosition{0, 85};  // In the play frame, wherever the box is.
constexpr Vec2 captionSize{600, 190};
constexpr float arrowDistance = 100;
constexpr Vec2 arrowBob{0, -20};

}  // namespace

// The members are built in the order in which the header declares them. The label needs the bubble
// and the tween needs the arrow, so they must stay declared after those. The tween's ends are
// empty until SetFocusArrowPos sets them.
FocusBox::FocusBox(Node& parent)
    : Node(parent),
      transTutorialFocusBox(Add<Image>(ResourceManager::focusBoxSprite, boxSize)),
      objFocusArrow(Add<Image>(ResourceManager::focusArrowSprite)),
      imageNewItemPopup(Add<Image>(ResourceManager::focusBubbleSprite, captionSize)),
      textNewItemText(AddLabel(imageNewItemPopup, {}, captionSize - Vec2{72, 56},
                               Styles::Wrapped(Styles::Plain(42)))),
      objTutoboxButton(Add<Button>(boxSize)),
      tweenPositionFocusArrow(
          TweenPosition(objFocusArrow, {}, {}, {0.4f, Ease::InOut, Repeat::PingPong})) {
  auto& hand = objTutoboxButton.AddAt<Image>({22, -14}, ResourceManager::handClickSmallSprite);
  TweenScale(hand, 0.7f, 0.85f, {0.4f, Ease::InOut, Repeat::PingPong}).Restart();
}

void FocusBox::ShowTutoFocusObject(int step) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  SetActive(true);
  textNewItemText.SetText(profile.Text(TextCode::NewItem));
  if (step < 0 || step >= std::ssize(places)) return;

  const Place& place = places[step];
  position = place.position;
  SetFocusArrowPos(place.isArrowBelow);
  imageNewItemPopup.SetActive(place.caption.has_value());
  // The caption is a child of the box, so the box's position is taken off: with the box at (135,
  // -482.5) the offset is (-135, 567.5), which comes to (0, 85) in the play frame.
  imageNewItemPopup.position = captionPosition - position;
  if (place.caption) textNewItemText.SetText(profile.Text(*place.caption));
}

void FocusBox::HideTutoFocusObject() {
  SetActive(false);
  objTutoboxButton.SetActive(false);
}

void FocusBox::SetFocusArrowPos(bool isDownPos) {
  // Below the box the arrow swings between y -100 and -120, above it between 100 and 80.
  const Vec2 rest{0, isDownPos ? -arrowDistance : arrowDistance};
  objFocusArrow.rotation = isDownPos ? 180 : 0;
  tweenPositionFocusArrow.from = rest;
  tweenPositionFocusArrow.to = rest + arrowBob;
  tweenPositionFocusArrow.Restart();
}

}  // namespace dw

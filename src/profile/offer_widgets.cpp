/*
 * Builds the buttons, captions, price tags and prize windows that the popups with offers have in
 * common.
 */
#include "profile/offer_widgets.h"

#include "sprites/icons.h"
#include "sprites/shop.h"
#include "widgets/caption.h"
#include "widgets/lights.h"

namespace dw {

FaceButton& AddVideoButton(Node& parent, Vec2 at, Vec2 size, Action onClick) {
  return AddButton(parent, at, size, Hue::Blue, ResourceManager::videoIcon, std::move(onClick));
}

Image& AddVideoCaption(FaceButton& videoButton) {
  // Placed exactly where the button's label is, so the picture takes the place of a text.
  return videoButton.content.AddAt<Image>(videoButton.label.position);
}

const Sprite& VideoCaption(LanguageType language) {
  using namespace ResourceManager;
  return Caption{&adButtonTextEN, &adButtonTextKR, &adButtonTextJP}.For(language);
}

void AddPriceTag(FaceButton& button, int gold) {
  // Measured from the centre: a face of 256 by 108 gives (64, 58), which is 64 in from the right
  // edge and 4 above the top.
  const Vec2 at = button.face.Size() / 2 + Vec2{-64, 4};
  Counter& tag = button.look.AddAt<Counter>(at, ResourceManager::coinIconSprite, 140);
  tag.scale = Uniform(0.9f);
  tag.label.SetNumber(gold);
}

Image& AddPrizeWindow(Node& parent, Vec2 at) {
  Image& window = parent.AddAt<Image>(at, ResourceManager::prizeWindowSprite);
  AddSunburst(window, {}, 250);
  // Has no picture yet; the caller sets one through the returned reference.
  Image& prize = window.Add<Image>();
  TweenPosition(prize, {0, -4}, {0, 6}, {1.1f, Ease::InOut, Repeat::PingPong}).Play();
  AddTwinkles(window, {}, {240, 240}, 5);
  return prize;
}

Label& AddAmount(Node& parent, Vec2 at) {
  return AddLabel(parent, at, {400, 96}, Styles::Outlined(72, Palette::gold));
}

}  // namespace dw

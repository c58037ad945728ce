/*
 * Lays out the star box popup and returns references to its widgets, which StarBoxPopup then
 * shows, hides and animates. Several widgets share one place because they take turns: the price
 * and the message, the two open buttons, and the two buttons to the book. The tweens are only set
 * up here, with their ends and timings; StarBoxPopup starts them. Taps go back to the popup
 * object, or to the profile's book.
 */
#include "profile/star_box_view.h"

#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/treasury.h"
#include "widgets/lights.h"

namespace dw {
namespace {

// The box comes to rest here, and its drop tween ends at the same point, so moving the box needs
// only this change.
constexpr Vec2 boxAt{0, -112};
// Shared by the glow, the card, the item and the effect, so that the card and the item that
// replaces it appear in the same spot, in the middle of the light.
constexpr Vec2 prizeAt{0, 84};
// Holds the price while the box is closed and the message once it is open. UseStarReward hides the
// price before the message is set.
constexpr float messageY = -236;
constexpr float buttonsY = -340;
constexpr float anotherBoxY = -512;  // Under the panel.

StarBoxPopup::Alcove BuildAlcove(Node& body) {
  Image& alcove = body.AddAt<Image>({0, 94}, ResourceManager::starBoxAlcoveSprite);
  Image& shadow = alcove.AddAt<Image>({0, -228}, ResourceManager::starBoxShadowSprite);
  Node& glow = alcove.AddAt(prizeAt);
  AddSunburst(glow, {}, 560);
  Image& box = alcove.AddAt<Image>(boxAt);
  Image& card = alcove.AddAt<Image>(prizeAt);
  Image& item = alcove.AddAt<Image>(prizeAt);
  Node& effect = alcove.AddAt(prizeAt);
  AddSparkBurst(effect, {}, 320, 28);
  AddTwinkles(effect, {}, {420, 320}, 10);
  return {
      .imageStarRewardBox = box,
      .card = card,
      .item = item,
      .objStarRewardEffect = effect,
      .boxDrop = TweenPosition(box, {0, 130}, boxAt, {0.8f, Ease::OutBounce}),
      .boxRattle = TweenRotation(box, -4, 4, {0.06f, Ease::InOut, Repeat::PingPong}),
      .shadow = TweenScale(shadow, 0.5f, 1, {0.2f}),
      .glow = TweenScale(glow, 0, 1, {0.5f}),
      .cardScale = TweenScale(card, 0, 1, {0.4f, Ease::OutBack}),
      .itemScale = TweenScale(item, 0, 1, {0.4f, Ease::OutBack, Repeat::Once, 0.25f}),
  };
}

// Used for both the star and the gold button, which lie on the same spot; the sequence that shows
// a closed box activates one of them.
FaceButton& AddOpenButton(Node& body, Action onClick) {
  FaceButton& button = AddButton(body, {0, buttonsY}, {360, 108}, Hue::Green, std::move(onClick));
  button.Breathe();
  return button;
}

// Measured from the centres, this button spans -71 to 279, and the close button, 196 wide and
// moved to -181, spans -279 to -83. That leaves 12 between them, so a change of either width or
// place affects the pair.
FaceButton& AddBookButton(Node& body, Hue hue, PlayerInfoManager& profile) {
  FaceButton& button =
      AddButton(body, {104, buttonsY}, {350, 100}, hue, ResourceManager::collectBookIcon,
                [&] { profile.book.ShowCollectPopup(); });
  button.label.SetStyle(Styles::Wrapped(Styles::Outlined(26)));
  return button;
}

// Its right edge is at -12 (-152 + 140). The video button has the same width and is later mirrored
// to 152, so its left edge is at 12.
FaceButton& AddAnotherBoxButton(Node& body, Action onClick) {
  FaceButton& button = AddButton(body, {-152, anotherBoxY}, {280, 100}, Hue::Gold,
                                 ResourceManager::starRewardBoxCloseSprite, std::move(onClick));
  AddPriceTag(button, StarBoxPopup::anotherBoxPrice);
  return button;
}

}  // namespace

StarBoxPopup::View StarBoxLayout(PlayerInfoManager& profile) {
  auto& popup = profile.Add<Popup>(PopupLook{
      .size = {640, 860}, .at = {0, -30}, .layer = CanvasLayer::profilePopup, .ribbon = Hue::Gold});
  Node& body = popup.body;
  popup.backdrop.Add<Shade>(Palette::night.WithAlpha(0.6f));  // For the buttons under the panel.
  // This runs while StarBoxPopup's constructor is still setting up `view`, so the object must not
  // be used yet. Only its address is taken, and the lambdas copy that pointer and follow it when a
  // button is tapped.
  StarBoxPopup* box = &profile.starBox;
  return {
      .popup = popup,
      .alcove = BuildAlcove(body),
      .price = body.AddAt<Counter>({0, messageY}, ResourceManager::starIcon, 190),
      .textCollectGet = AddLabel(body, {0, messageY}, {560, 96}, Styles::panelText),
      .objStarRewardOKButton = AddOpenButton(body, [box] { box->OnClickedOpenStarReward(); }),
      .objStarRewardBuyOKButton =
          AddOpenButton(body, [box] { box->OnClickedOpenStarRewardGold(); }),
      .objStarRewardCloseButton = AddButton(body, {0, buttonsY}, {196, 100}, Hue::Violet,
                                            [box] { box->OnClickedCloseStarReward(); }),
      .objStarRewardGoldButton =
          AddAnotherBoxButton(body, [box] { box->OnClickedStarRewardGoldButton(); }),
      .objStarRewardAdButton = AddVideoButton(body, {0, anotherBoxY}, {280, 100},
                                              [box] { box->OnClickedStarRewardAdButton(); }),
      .objNewCollectionButton = AddBookButton(body, Hue::Green, profile),
      .objNewCollectionSetButton = AddBookButton(body, Hue::Gold, profile),
  };
}

}  // namespace dw

/*
 * Builds the shake button with its gauge, the glow and notice for a board without links, the
 * pointing hand and the minus mark, and switches them between states. Init must follow
 * construction, since it sets the texts and hides the glow, the hand and the mark. The glow, the
 * hand and the orange sprite change together in SetActiveForceButtonEffect, while the depth
 * methods switch the hand alone. The minus mark is either parked small at its rest place or moving
 * at full size, and one tween serves both.
 */
#include "hud/shake_button.h"

#include <algorithm>

#include "data/text_master.h"
#include "hud/layout.h"
#include "rules/game_master.h"
#include "sprites/bars.h"
#include "sprites/frames.h"
#include "sprites/hud_captions.h"
#include "sprites/pointers.h"
#include "widgets/canvas_layer.h"
#include "widgets/caption.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

using namespace ResourceManager;
using HudLayout::shakeButton;

constexpr Caption noLinkCaption{&noLinkNibbetTextEN, &noLinkNibbetTextKR};
constexpr Vec2 gaugeTrackSize{150, 40};
constexpr Vec2 gaugeSize{136, 26};
constexpr float gaugeScale = 0.42f;
constexpr Vec2 noticeSize{380, 116};
constexpr Vec2 noticePlace{150, -412};
constexpr Vec2 handPlace = shakeButton + Vec2{4, 10};
constexpr Vec2 minusMarkRest = HudLayout::limitBox + Vec2{0, -80};
constexpr float parkedMarkScale = 0.4f;

Image& AddGaugeBar(Node& parent, Color tint) {
  Image& bar = parent.Add<Image>(barFillSprite, gaugeSize);
  bar.color = tint;
  return bar;
}

}  // namespace

ShakeButton::ShakeButton(Node& parent)
    : Node(parent),
      objForceButtonEffect(Add()),
      buttonForce(
          AddAt<PushButton>(shakeButton, Uniform(124),
                            [] { GameMaster::GetInstance()->limits.OnClickedAddForceButton(); })),
      imageJumpButton(buttonForce.look.Add<Image>(buttonJumpSpriteYellow)),
      objShuffleGauge(imageJumpButton.AddAt<Image>({0, -46}, barTrackSprite, gaugeTrackSize)),
      imageShuffleGaugeRed(AddGaugeBar(objShuffleGauge, Palette::rose)),
      imageShuffleGauge(AddGaugeBar(objShuffleGauge, Palette::white)),
      noLinkNotice(
          AddBubble(objForceButtonEffect, noticePlace, noticeSize, shakeButton.x - noticePlace.x)),
      textNoConnectBall(AddLabel(noLinkNotice, {0, 20}, {noticeSize.x - 36, 58},
                                 Styles::Wrapped(Styles::Plain(26)))),
      imageMultiLangNoLink(noLinkNotice.AddAt<Image>({0, -28})),
      objForceButtonHandEffect(AddIcon(*this, handPlace, handClickBigSprite, 190)),
      imageShuffleText(Add<Image>(shuffleMinisTurnSprite)),
      tweenPosMoveMinusEffect(
          TweenPosition(imageShuffleText, minusMarkRest, minusMarkRest - Vec2{0, 70}, {0.9f})) {
  AddSunburst(objForceButtonEffect, shakeButton, 300);
  objShuffleGauge.scale = Uniform(gaugeScale);
  noLinkNotice.sortOrder = CanvasLayer::marks;
  imageShuffleText.sortOrder = CanvasLayer::marks;
  tweenPosMoveMinusEffect.onFinished = [this] { OnFinishedMoveMinusEffect(); };
  // This loop is started once and its tween is not kept, so the other methods only switch the hand
  // on and off.
  TweenPosition(objForceButtonHandEffect, handPlace, handPlace + Vec2{8, -20},
                {0.35f, Ease::InOut, Repeat::PingPong})
      .Play();
}

void ShakeButton::Init(LanguageType language) {
  textNoConnectBall.SetText(TextMaster::GetText(TextCode::NoConnectBall, language));
  imageMultiLangNoLink.SetSprite(noLinkCaption.For(language));
  SetActiveForceButtonEffect(false);
  OnFinishedMoveMinusEffect();
}

void ShakeButton::SetActiveForceButton(bool isOn) {
  // Switching the button on clears the glow, so a caller that wants both must ask for the glow
  // afterwards. The glow and the hand are siblings of the button, not children, and do not follow
  // its active state.
  if (isOn) SetActiveForceButtonEffect(false);
  buttonForce.SetActive(isOn);
}

void ShakeButton::SetActiveForceButtonEffect(bool isOn) {
  objForceButtonEffect.SetActive(isOn);
  objForceButtonHandEffect.SetActive(isOn);
  SetJumpButtonUI(isOn);
}

void ShakeButton::SetJumpButtonUI(bool isOn) {
  imageJumpButton.SetSprite(isOn ? buttonJumpSpriteOrange : buttonJumpSpriteYellow);
}

void ShakeButton::MoveFrontDepthForceButton() {
  // One step below the full dim, so the dim still covers the button.
  sortOrder = CanvasLayer::fullDim - 1;
  objForceButtonHandEffect.SetActive(true);
}

void ShakeButton::MoveDefaultDepthForceButton() {
  // Clears the order rather than setting a number, since the constructor leaves it unset too. The
  // hand goes off here even if the glow is on.
  sortOrder.reset();
  objForceButtonHandEffect.SetActive(false);
}

void ShakeButton::DrawShuffleGauge(float value) {
  const bool isFull = value >= DataMaster::shuffleValueMax;
  imageShuffleGaugeRed.fillAmount = std::clamp(value - 1, 0.0f, 1.0f);
  imageShuffleGauge.fillAmount = isFull ? 1 : 0;
  // A full gauge leaves the minus mark alone. Below full the mark is parked and shown, which also
  // breaks off a move that is still running.
  if (isFull) return;
  ParkMoveMinusMark();
  SetVisibleMoveMinusMark(true);
}

void ShakeButton::ShowMoveMinusEffect(bool isMinusTurn) {
  imageShuffleText.SetSprite(isMinusTurn ? shuffleMinisTurnSprite : shuffleMinisSprite);
  // The mark may still have its parked scale of 0.4, so the full size is restored before it moves.
  imageShuffleText.scale = Uniform(1);
  SetVisibleMoveMinusMark(true);
  tweenPosMoveMinusEffect.Restart();
}

// Serves both as the end of the tween and as the reset in Init, so the mark is hidden and back at
// rest in either case.
void ShakeButton::OnFinishedMoveMinusEffect() {
  SetVisibleMoveMinusMark(false);
  ParkMoveMinusMark();
}

void ShakeButton::ParkMoveMinusMark() {
  imageShuffleText.scale = Uniform(parkedMarkScale);
  tweenPosMoveMinusEffect.Rewind();
}

}  // namespace dw

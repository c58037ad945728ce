/*
 * Builds the game's push buttons in two layers, and offers helpers that place ready-made ones. The
 * press callback set in the base constructor reaches the virtual ShowPressed, which scales `look`
 * and, for a coloured button, also swaps the face picture and lowers what lies on it. The helpers
 * construct a FaceButton, then size and place its icon.
 */
#include "widgets/buttons.h"

#include <algorithm>

#include "data/audio_manager.h"
#include "data/data_master.h"
#include "sprites/buttons.h"
#include "sprites/icons.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr float pressedScale = 0.95f;
// The middle of a face lies above the middle of its button, by half the edge it stands on.
constexpr float faceRise = 4;
constexpr float pressedFaceRise = -1;
constexpr Vec2 labelMargin{36, 18};

const Sprite& FaceSprite(FaceButton::Shape shape, Hue hue, bool isDown) {
  using namespace ResourceManager;
  if (shape == FaceButton::Shape::Round) {
    return (isDown ? roundButtonPressedSprites : roundButtonSprites)[Index(hue)];
  }
  return (isDown ? buttonPressedSprites : buttonSprites)[Index(hue)];
}

TextStyle LabelStyle(float buttonHeight) {
  // The text follows the button's height between two limits: 100 units give 40, under 60 it stays
  // at 24, above 120 at 48.
  return Styles::Wrapped(Styles::Outlined(std::clamp(buttonHeight * 0.4f, 24.0f, 48.0f)));
}

}  // namespace

PushButton::PushButton(Node& parent, Vec2 size, Action onClick)
    : Button(parent, size, std::move(onClick)), look(Add()) {
  // The virtual call is made at press time, when the object is complete, so a derived button's
  // override runs.
  onPressedChanged = [this](bool isDown) { ShowPressed(isDown); };
}

void PushButton::Breathe() {
  // This scales the button itself, while a press scales `look`, so the two effects multiply
  // instead of overwriting each other.
  TweenScale(*this, 1, 1.05f, {0.7f, Ease::InOut, Repeat::PingPong}).Play();
}

void PushButton::Click() {
  if (AudioManager* audio = AudioManager::GetInstance()) audio->PlayButtonSE();
  Button::Click();
}

void PushButton::ShowPressed(bool isDown) { look.scale = Uniform(isDown ? pressedScale : 1); }

FaceButton::FaceButton(Node& parent, Shape shape, Hue hue, Vec2 size, Action onClick,
                       float iconRoom)
    : PushButton(parent, size, std::move(onClick)),
      face(look.Add<Image>(FaceSprite(shape, hue, false), size)),
      content(look.AddAt({0, faceRise})),
      icon(content.Add<Image>()),
      label(AddLabel(content, {iconRoom / 2, 0}, size - labelMargin - Vec2{iconRoom, 0},
                     LabelStyle(size.y))),
      shape(shape),
      hue(hue) {}

void FaceButton::SetHue(Hue value) {
  hue = value;
  // Asking for the current press state keeps the sunken picture if the hue changes under the
  // finger.
  face.SetSprite(FaceSprite(shape, hue, IsPressed()));
}

void FaceButton::ShowPressed(bool isDown) {
  PushButton::ShowPressed(isDown);
  face.SetSprite(FaceSprite(shape, hue, isDown));
  content.position.y = isDown ? pressedFaceRise : faceRise;
}

FaceButton& AddButton(Node& parent, Vec2 at, Vec2 size, Hue hue, Action onClick) {
  return parent.AddAt<FaceButton>(at, FaceButton::Shape::Oblong, hue, size, std::move(onClick));
}

FaceButton& AddButton(Node& parent, Vec2 at, Vec2 size, Hue hue, const Sprite& icon,
                      Action onClick) {
  const float side = size.y * 0.68f;
  auto& button =
      parent.AddAt<FaceButton>(at, FaceButton::Shape::Oblong, hue, size, std::move(onClick), side);
  SetIcon(button.icon, icon, side);
  // Puts the icon half a label margin from the left edge. At 300 by 100 the side is 68 and x is
  // -98, so the icon spans -132 to -64, and the label's box begins at -64.
  button.icon.position.x = (side + labelMargin.x - size.x) / 2;
  return button;
}

FaceButton& AddRoundButton(Node& parent, Vec2 at, float diameter, Hue hue, const Sprite& icon,
                           Action onClick) {
  auto& button = parent.AddAt<FaceButton>(at, FaceButton::Shape::Round, hue, Uniform(diameter),
                                          std::move(onClick));
  SetIcon(button.icon, icon, diameter * 0.7f);
  return button;
}

FaceButton& AddCloseButton(Node& parent, Vec2 at, Action onClick) {
  return AddRoundButton(parent, at, 80, Hue::Red, ResourceManager::closeIcon, std::move(onClick));
}

}  // namespace dw

/*
 * Builds three hidden covers under a parent and switches them on and off. The wait covers are
 * plain switches for callers, while the two fades share the black cover. PlayFadeIn leaves that
 * cover on and opaque, so PlayFadeOut or SetAllBlackFrame(false) has to follow before the screen
 * can be used again.
 */
#include "menus/menu_frames.h"

#include "sprites/frames.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr float waitFrameOpacity = 0.75f;
// A little shorter than the time allowed, so that the screen is wholly black when it changes.
constexpr Timing fade{MenuFrames::fadeSeconds - 0.08f, Ease::InOut};

Node& AddFrame(Node& parent) {
  Node& frame = parent.Add<Control>();
  frame.sortOrder = CanvasLayer::waitFrame;
  frame.SetActive(false);
  return frame;
}

// A ring of sparks that turns, so that the wait is not taken for a freeze.
void AddSpinner(Node& parent) {
  // The sparks stand 360 / 8 = 45 degrees apart and shrink from 56 to 56 - 35 = 21. Were they all
  // alike, the turning would be much harder to see.
  constexpr int sparkCount = 8;
  Node& ring = parent.Add();
  ring.color = Palette::gold;
  for (int i = 0; i < sparkCount; ++i) {
    AddIcon(ring, Direction(360.0f * i / sparkCount) * 56, ResourceManager::twinkleSprite,
            56 - 5.0f * i);
  }
  TweenRotation(ring, 0, -360, {1.2f, Ease::Linear, Repeat::Loop}).Play();
}

MenuFrames::View Layout(Node& parent) {
  Node& invisible = AddFrame(parent);
  Node& wait = AddFrame(parent);
  wait.Add<Shade>(Palette::night.WithAlpha(waitFrameOpacity));
  AddSpinner(wait);
  Node& black = AddFrame(parent);
  black.Add<Shade>(Palette::night);
  return {invisible, wait, black, TweenAlpha(black, 0, 1, fade), TweenAlpha(black, 1, 0, fade)};
}

}  // namespace

MenuFrames::MenuFrames(Node& parent) : view(Layout(parent)) {}

Sequence MenuFrames::PlayFadeIn(float delay) {
  co_await Seconds(delay);
  SetAllBlackFrame(true);
  // Both tweens drive the alpha of the same cover, so the opposite one is stopped before this one
  // restarts.
  view.fromBlack.Disable();
  view.toBlack.Restart();
}

Sequence MenuFrames::PlayFadeOut(float delay) {
  co_await Seconds(delay);
  SetAllBlackFrame(true);
  view.toBlack.Disable();
  view.fromBlack.Restart();
  // This wait of 0.5 seconds outlasts the tween's 0.42, so the cover is clear before it is
  // switched off.
  co_await Seconds(fadeSeconds);
  SetAllBlackFrame(false);
}

void MenuFrames::SetAllBlackFrame(bool isOn) { view.objAllBlackFrame.SetActive(isOn); }

void MenuFrames::SetWaitFrameInvisible(bool isOn) { view.objTouchBlockInvisible.SetActive(isOn); }

void MenuFrames::SetWaitFrameBlack(bool isOn) { view.objTouchBlockBlack.SetActive(isOn); }

bool MenuFrames::IsActiveFrameBlack() const { return view.objTouchBlockBlack.IsActive(); }

}  // namespace dw

/*
 * Builds the bar with the gold counter and the star box button, and shows on it the values it is
 * handed. The star count has two labels in one place, one for the menu and one for the stage; both
 * can be updated at any time, and ShowHeartUI decides which is seen. Layout creates the bar
 * hidden, so nothing appears until ShowHeartUI is called.
 */
#include "profile/top_bar.h"

#include <fmt/core.h>

#include "menus/menu_manager.h"
#include "profile/player_info_manager.h"
#include "sprites/buttons.h"
#include "sprites/icons.h"
#include "sprites/shop.h"
#include "widgets/popup.h"

namespace dw {
namespace {

constexpr Vec2 buttonSize{260, 76};
constexpr float goldX = -206;
// From the middle of its button; low enough that the banner does not cut it off when it swells.
constexpr Vec2 boxOffset{-88, -9};

// The gold stays lit over the popups in which it is spent; the buttons lie under them.
Label& AddGoldCounter(PushButton& button) {
  Image& pill = AddPill(button.look, {}, 220);
  // Given a layer of its own because the bar itself is sorted one below the profile popups.
  pill.sortOrder = CanvasLayer::topBar;
  pill.scale = Uniform(1.15f);
  AddIcon(pill, {-98, 0}, ResourceManager::coinIconSprite, 60);
  AddIcon(pill.AddAt<Image>({98, 0}, ResourceManager::badgeSprites[Index(Hue::Green)], Uniform(48)),
          {}, ResourceManager::plusIcon, 38);
  return AddLabel(pill, {2, 0}, {142, 44}, Styles::Outlined(28, Palette::gold));
}

TopBar::View Layout(PlayerInfoManager& profile) {
  Node& bar = profile.AddAt({0, TopBar::starBoxPosition.y});
  bar.pin = {0, 1};
  bar.sortOrder = CanvasLayer::profilePopup - 1;
  bar.SetActive(false);

  auto& shop =
      bar.AddAt<PushButton>({goldX, 0}, buttonSize, [&] { profile.charge.ShowChargePopup(); });
  // The offset is subtracted here and added again by the icon, so the icon, not the button, lands
  // on starBoxPosition: the button is at -2 + 88 = 86 and the icon at 86 - 88 = -2.
  auto& box = bar.AddAt<PushButton>({TopBar::starBoxPosition.x - boxOffset.x, 0}, buttonSize,
                                    [&] { profile.starBox.OnClickedGetStarReward(); });
  Image& pill = AddPill(box.look, {4, 0}, 196);
  pill.scale = Uniform(1.15f);
  AddIcon(pill, {90, 2}, ResourceManager::starIcon, 50);
  Image& icon = box.look.AddAt<Image>(boxOffset, ResourceManager::topBarBoxSprite);
  return {
      .objHeartUI = bar,
      .shopButton = shop,
      .textGoldCount = AddGoldCounter(shop),
      .starBoxButton = box,
      .textstarRewardMain = AddLabel(pill, {14, 0}, {108, 44}, Styles::Outlined(27)),
      .textstarRewardGame = AddLabel(pill, {14, 0}, {108, 44}, Styles::Outlined(27)),
      .objStarRewardIconMark = icon.AddAt<Image>({38, 24}, ResourceManager::topBarAlertSprite),
      .tweenScaleStarRewardIconEffect =
          TweenScale(icon, 1, 1.16f, {0.45f, Ease::InOut, Repeat::PingPong}),
  };
}

// Nothing is capped: 7 stars toward a box of 5 read "7 /5".
void SetStars(Label& label, int count, int threshold) {
  label.SetText(fmt::format("{} /{}", count, threshold));
}

}  // namespace

// `view` is declared before `profile` and so is built first; Layout therefore works with the
// parameter, not the member.
TopBar::TopBar(PlayerInfoManager& profile) : view(Layout(profile)), profile(profile) {}

void TopBar::ShowHeartUI() {
  if (MenuManager::GetInstance()->debugMode) return;
  // Chosen only when the bar is shown, so it has to be shown again after IsGaming changes for the
  // labels to switch.
  view.textstarRewardMain.SetActive(!profile.IsGaming);
  view.textstarRewardGame.SetActive(profile.IsGaming);
  view.objHeartUI.SetActive(true);
}

void TopBar::HideHeartUI() { view.objHeartUI.SetActive(false); }

// Maps the icon's offset through the button's present place, so the result follows the bar where
// it is pinned, which the fixed starBoxPosition does not.
Vec2 TopBar::StarBoxCanvasPosition() const { return view.starBoxButton.ToCanvas()(boxOffset); }

void TopBar::SetGoldUI(int gold) { view.textGoldCount.SetNumber(gold); }

void TopBar::SetMenuStars(int count, int threshold) {
  SetStars(view.textstarRewardMain, count, threshold);
}

void TopBar::SetStageStars(int count, int threshold) {
  SetStars(view.textstarRewardGame, count, threshold);
}

void TopBar::SetBoxReady(bool isReady) {
  view.objStarRewardIconMark.SetActive(isReady);
  // Rewound on every call, so that a repeated "ready" starts the pulse afresh; it is played only
  // while a box can be opened.
  view.tweenScaleStarRewardIconEffect.Rewind();
  if (isReady) view.tweenScaleStarRewardIconEffect.Play();
}

}  // namespace dw

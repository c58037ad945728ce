/*
 * Reuses a single popup for different messages. Show writes the title and the text and puts the
 * picture and the buttons into their plain state, with one centred button. ShowStarRewardFailPopup
 * builds on that and adds the offer to buy. What one use leaves behind is reset by the next Show,
 * so closing has nothing to restore.
 */
#include "menus/notice_popup.h"

#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/menu_pictures.h"
#include "widgets/lights.h"
#include "widgets/popup.h"

namespace dw {
namespace {

using namespace ResourceManager;

constexpr float buttonY = -190;
// The buttons stand at -136 and 136 when both are shown. Their centres are 272 apart and each is
// 256 wide, which leaves a gap of 16.
constexpr float buttonX = 136;
constexpr Vec2 buttonSize{256, 100};

NoticePopup::View Layout(Node& parent) {
  auto& popup = parent.Add<Popup>(
      PopupLook{.size = {610, 590}, .at = {0, -20}, .layer = CanvasLayer::notice});
  Node& body = popup.body;
  AddGlow(body, {0, 124}, 320, Palette::gold.WithAlpha(0.5f));
  FaceButton& buy = AddButton(body, {buttonX, buttonY}, buttonSize, Hue::Green, coinIconSprite);
  buy.label.SetNumber(StarBoxPopup::storeBoxPrice);
  return {popup, body.AddAt<Image>({0, 128}),
          AddLabel(body, {0, -52}, {530, 130}, Styles::panelText), buy,
          AddButton(body, {0, buttonY}, buttonSize, Hue::Violet)};
}

}  // namespace

NoticePopup::NoticePopup(Node& parent) : view(Layout(parent)) {
  view.closeButton.onClick = [this] { OnClickedHideCouponResultPopupButton(); };
  view.objBuyStarRewardOnFail.onClick = [] {
    PlayerInfoManager::GetInstance()->starBox.OnClickedBuyStarReward();
  };
}

void NoticePopup::Show(TextCode title, std::string_view message) {
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  view.objCouponResultPopup.title.SetText(profile.Text(title));
  view.picture.SetSprite(noticeCoupon);
  view.textCouponPopupResult.SetText(message);
  view.objBuyStarRewardOnFail.SetActive(false);
  view.closeButton.position.x = 0;
  view.closeButton.label.SetText(profile.Text(TextCode::Close));
  view.objCouponResultPopup.Open();
}

void NoticePopup::ShowStarRewardFailPopup() {
  // Show has to run before the lines below, since it sets the coupon picture, hides the buy button
  // and centres the close button.
  Show(TextCode::TreasureBox, PlayerInfoManager::GetInstance()->Text(TextCode::MoreStar));
  view.picture.SetSprite(noticeStarBox);
  view.objBuyStarRewardOnFail.SetActive(true);
  view.closeButton.position.x = -buttonX;
}

void NoticePopup::OnClickedHideCouponResultPopupButton() {
  Hide();
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // The argument is true only while a stage is being played and neither the star reward popup nor
  // the collect popup is open. Hide skips this step, so that closing all popups at once does not
  // touch the advertisement.
  profile.ShowNatieAdFrame(profile.IsGaming && !profile.starBox.IsActivedStarRewardPopup() &&
                           !profile.book.IsActivedCollectPopup());
}

void NoticePopup::Hide() { view.objCouponResultPopup.Close(); }

bool NoticePopup::IsActivedCouponResultPopup() const { return view.objCouponResultPopup.IsOpen(); }

}  // namespace dw

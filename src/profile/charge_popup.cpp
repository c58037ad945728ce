/*
 * Builds and runs the shop popup, which has two offers: gold for watching a video, and a star box
 * for gold. Layout creates the widgets once, and ShowChargePopup fills in texts, amounts and the
 * state of the box button on each opening. In a stage, showing also raises the black frame and
 * hides the ad; hiding puts these back as far as other open popups allow. Buying a box closes the
 * shop first and then passes to the star box.
 */
#include "profile/charge_popup.h"

#include <fmt/core.h>

#include "hud/ui_manager.h"
#include "menus/menu_manager.h"
#include "platform/scroll_view.h"
#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "sprites/icons.h"
#include "sprites/shop.h"
#include "sprites/treasury.h"
#include "widgets/lights.h"

namespace dw {
namespace {

constexpr float rowPitch = 276;
constexpr float wordsX = 122;
constexpr Vec2 buttonAt{wordsX, -64};
constexpr Vec2 buttonSize{260, 96};

Node& AddOfferCard(ScrollView& list, int row, const Sprite& picture, float pictureSide) {
  // Rows are placed by their centres, downward from the top of the content: row 0 at -138 and row
  // 1 at -414.
  Image& card = list.content.AddAt<Image>({0, -rowPitch * (static_cast<float>(row) + 0.5f)},
                                          ResourceManager::offerCardSprite, Vec2{560, 260});
  AddSunburst(card, {-146, 2}, 256);
  AddIcon(card, {-146, 4}, picture, pictureSide);
  return card;
}

Label& AddOfferTitle(Node& card) {
  return AddLabel(card, {wordsX, 88}, {280, 52}, Styles::Outlined(32));
}

Label& AddOfferAmount(Node& card) {
  return AddLabel(card, {wordsX, 28}, {280, 72}, Styles::Outlined(56, Palette::gold));
}

// `buyBox` is handed in because the handler is a private member of ChargePopup, which this free
// function cannot name.
ChargePopup::View Layout(PlayerInfoManager& profile, Action buyBox) {
  auto& popup = profile.Add<Popup>(PopupLook{
      .size = {650, 770}, .at = {0, -10}, .layer = CanvasLayer::shop, .ribbon = Hue::Gold});
  // The view and its content are both two rows high, 552 units, so the two offers fill it exactly.
  // A third offer needs a taller content.
  auto& list = popup.body.AddAt<ScrollView>({0, -66}, Vec2{570, 2 * rowPitch}, 2 * rowPitch);
  popup.body.AddAt<Image>({0, 266}, ResourceManager::shopAwningSprite);
  popup.AddCloseButton([&] { profile.charge.HideChargePopup(); });

  Node& gold = AddOfferCard(list, 0, ResourceManager::coinHoardSprite, 224);
  Node& box = AddOfferCard(list, 1, ResourceManager::starRewardBoxCloseSprite, 230);
  FaceButton& video = AddVideoButton(gold, buttonAt, buttonSize,
                                     [&] { profile.videoOffers.OnClickedRewardToGoldButton(); });
  return {
      .popup = popup,
      .scrollViewStore = list,
      .goldTitle = AddOfferTitle(gold),
      .goldAmount = AddOfferAmount(gold),
      .objStoreAdButton = video,
      .videoCaption = AddVideoCaption(video),
      .boxTitle = AddOfferTitle(box),
      .boxAmount = AddOfferAmount(box),
      .boxButton = AddButton(box, buttonAt, buttonSize, Hue::Green, ResourceManager::coinIconSprite,
                             std::move(buyBox)),
  };
}

}  // namespace

// The view is built from the constructor's parameter, since the member `profile` is declared after
// `view` and is not yet set at that point.
ChargePopup::ChargePopup(PlayerInfoManager& profile)
    : view(Layout(profile, [this] { OnClickedBoxButton(); })), profile(profile) {
  view.boxAmount.SetText("×1");
  view.boxButton.label.SetNumber(StarBoxPopup::storeBoxPrice);
  profile.videoCooldown.ShowOn(view.objStoreAdButton);
}

void ChargePopup::ShowChargePopup() {
  view.popup.Open();
  if (profile.IsGaming) {
    UIManager::GetInstance()->SetActiveAllBlackFrame(true);
    profile.ShowNatieAdFrame(false);
  }
  profile.topBar.ShowHeartUI();
  view.scrollViewStore.SetNormalisedPosition(1);

  // Texts are set on each opening rather than in the constructor, so they follow a change of
  // language.
  view.popup.title.SetText(profile.LangType == LanguageType::Japanese ? "ショップ" : "Shop");
  view.goldTitle.SetText(profile.Text(TextCode::Coin));
  view.goldAmount.SetText(fmt::format("+{}", profile.videoOffers.VideoGold()));
  view.videoCaption.SetSprite(VideoCaption(profile.LangType));
  view.boxTitle.SetText(profile.Text(TextCode::TreasureBox));
  // A box would open unseen behind the item popup.
  const bool canBuyBox = profile.wallet.Gold() >= StarBoxPopup::storeBoxPrice &&
                         !profile.itemAdd.IsActivedItemAddPopup();
  // Worked out once, when the shop opens; gold that arrives while it is open does not enable the
  // button until the next opening.
  view.boxButton.isInteractable = canBuyBox;
  view.boxButton.SetHue(canBuyBox ? Hue::Green : Hue::Grey);
}

void ChargePopup::HideChargePopup() {
  view.popup.Close();
  // Outside a stage, showing has touched neither the black frame nor the ad, so there is nothing
  // to put back.
  if (!profile.IsGaming) return;
  // A result, info or item popup beneath still needs the black frame and the hearts, so they go
  // only when none of these is open.
  if (!IsOverAnotherStagePopup()) {
    UIManager::GetInstance()->SetActiveAllBlackFrame(false);
    profile.topBar.HideHeartUI();
  }
  // The ad stays hidden while the star box or the book is open, even though the shop has gone.
  profile.ShowNatieAdFrame(!profile.starBox.IsActivedStarRewardPopup() &&
                           !profile.book.IsActivedCollectPopup());
}

bool ChargePopup::IsActivedChargePopup() const { return view.popup.IsOpen(); }

void ChargePopup::OnClickedBoxButton() {
  // The shop is closed first so that its clean-up of the frame and the ad is done before the star
  // box starts its own work.
  HideChargePopup();
  profile.starBox.OnClickedBuyStarReward();
}

bool ChargePopup::IsOverAnotherStagePopup() const {
  const UIManager& ui = *UIManager::GetInstance();
  return ui.IsActivedClearPopup() || ui.IsActivedContinuePopup() || ui.IsActivedGameOverPopup() ||
         ui.IsActivedRankClearPopup() || ui.IsActivedRankContinuePopup() ||
         MenuManager::GetInstance()->info.IsActivedInfoPopup() ||
         profile.itemAdd.IsActivedItemAddPopup();
}

}  // namespace dw

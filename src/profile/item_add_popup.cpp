/*
 * Sells a refill of one item and holds the stage still while the offer is open. ShowItemAddPopup
 * remembers the item in selectedItem, which the gold button and the final update of the stage's
 * counter both use. ReChargeItem checks the count and the gold, fills up the item, takes the price
 * and closes the popup through OnSuccessRechargedItem. The video button passes its click on to
 * videoOffers instead.
 */
#include "profile/item_add_popup.h"

#include "data/audio_manager.h"
#include "hud/ui_manager.h"
#include "profile/offer_widgets.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/icons.h"
#include "sprites/shop.h"

namespace dw {
namespace {

struct ItemTexts {
  TextCode name;
  TextCode description;
};

// By ItemType.
constexpr std::array<ItemTexts, DataMaster::itemTypeCount> itemTexts{{
    {TextCode::ItemHammer, TextCode::ItemHammerText},
    {TextCode::ItemRainbow, TextCode::ItemRainbowText},
    {TextCode::ItemColorLight, TextCode::ItemColorLightText},
    {TextCode::ItemBomb, TextCode::ItemBombText},
    {TextCode::ItemBombM, TextCode::ItemBombMText},
}};

// The cast turns a negative value into a huge one, so a single comparison rejects both ends.
bool IsItem(ItemType type) { return static_cast<size_t>(type) < itemTexts.size(); }

// A refill of 5 has its own picture; any other count gets the picture of three.
const Sprite& PackPicture(ItemType type) {
  return Wallet::RefillCount(type) == 5 ? ResourceManager::itemCountSpriteFive
                                        : ResourceManager::itemCountSpriteThree;
}

ItemAddPopup::View Layout(PlayerInfoManager& profile) {
  auto& popup =
      profile.Add<Popup>(PopupLook{.size = {620, 720}, .layer = CanvasLayer::profilePopup + 40});
  popup.AddCloseButton([&] { profile.itemAdd.HideItemAddPopup(); });
  Node& body = popup.body;
  FaceButton& video = AddVideoButton(body, {-138, -258}, {256, 108}, [&] {
    profile.videoOffers.OnClickedRewardToItemChargeButton();
  });
  video.look.AddAt<Badge>({100, 52}, Hue::Red, 66).label.SetText("×1");
  return {
      .popup = popup,
      .imageItemIcon = AddPrizeWindow(body, {0, 146}),
      .imageItemCost = body.AddAt<Image>({112, 56}),
      .textItemText =
          AddLabel(AddCard(body, {0, -88}, {532, 150}), {0, 3}, {490, 124}, Styles::cardText),
      .rechargeButton =
          AddButton(body, {138, -258}, {256, 108}, Hue::Green, ResourceManager::coinIconSprite,
                    [&] { profile.itemAdd.OnClickedReChargeButton(); }),
      .videoButton = video,
      .videoCaption = AddVideoCaption(video),
  };
}

}  // namespace

ItemAddPopup::ItemAddPopup(PlayerInfoManager& profile) : view(Layout(profile)), profile(profile) {}

void ItemAddPopup::ShowItemAddPopup(ItemType type) {
  if (profile.IsGaming) {
    UIManager::GetInstance()->SetActiveAllBlackFrame(true);
    GameMaster::GetInstance()->SetGamePlayable(false);
    profile.topBar.ShowHeartUI();
  }
  selectedItem = type;
  view.popup.Open();
  view.rechargeButton.label.SetNumber(Wallet::RefillPrice(type));
  view.imageItemCost.SetSprite(PackPicture(type));
  view.videoCaption.SetSprite(VideoCaption(profile.LangType));
  view.popup.title.SetText(IsItem(type) ? profile.Text(itemTexts[Index(type)].name) : "");
  view.textItemText.SetText(IsItem(type) ? profile.Text(itemTexts[Index(type)].description) : "");
  // A type outside the table leaves the previous portrait in place, while the title and the
  // description go blank.
  if (IsItem(type)) view.imageItemIcon.SetSprite(ResourceManager::itemPortraitSprites[Index(type)]);
}

void ItemAddPopup::HideItemAddPopup() {
  // Undoes the steps of ShowItemAddPopup one by one. A step added there needs its counterpart
  // here, or the stage stays held after the popup has closed.
  if (profile.IsGaming) {
    UIManager::GetInstance()->SetActiveAllBlackFrame(false);
    GameMaster::GetInstance()->SetGamePlayable(true);
    profile.topBar.HideHeartUI();
  }
  view.popup.Close();
}

bool ItemAddPopup::IsActivedItemAddPopup() const { return view.popup.IsOpen(); }

void ItemAddPopup::ReChargeItem(ItemType type) {
  Wallet& wallet = profile.wallet;
  // A refill is refused while even one of the item is left.
  if (!IsItem(type) || wallet.ItemCount(type) > 0) return;
  const int price = Wallet::RefillPrice(type);
  // Gold equal to the price is enough. When it is short, nothing is taken and this popup stays
  // open under the charge popup.
  if (wallet.Gold() < price) return profile.charge.ShowChargePopup();
  wallet.MaxItemCount(type);
  wallet.UseGold(price);
  OnSuccessRechargedItem();
}

void ItemAddPopup::OnSuccessRechargedItem() {
  // Closing comes first and lets the stage go on. The wallet has been refilled by now, so the
  // count read below is the new one.
  HideItemAddPopup();
  AudioManager::GetInstance()->PlayRankPopupOpenSE();
  if (!IsItem(selectedItem)) return;
  UIManager::GetInstance()->items.SetItemCountText(selectedItem,
                                                   profile.wallet.ItemCount(selectedItem));
}

}  // namespace dw

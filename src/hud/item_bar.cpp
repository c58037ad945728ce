/*
 * Runs the row of item buttons and the two texts that go with them: the frame that describes an
 * item and the hint for the one being used. Each button switches between locked and usable, and
 * between plain and selected, while a click goes straight to the rules of the well. The hint and
 * the effect text are shared by all the buttons, so the bar switches them together with the
 * selection. The methods that take an item ignore values outside `ItemType`.
 */
#include "hud/item_bar.h"

#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/bars.h"
#include "sprites/buttons.h"
#include "sprites/icons.h"
#include "widgets/canvas_layer.h"
#include "widgets/lights.h"

namespace dw {
namespace {

using namespace ResourceManager;

// What differs between the items: the place in the row and the texts. The places are 107.5 apart,
// and the last two entries are swapped on screen.
struct ItemLook {
  float x;  // The cross marble stands before the super marble, which is the dearer of the two.
  TextCode name;
  TextCode description;
  TextCode hint;
};

// By ItemType.
constexpr auto itemLooks = std::to_array<ItemLook>({
    {-295, TextCode::ItemHammer, TextCode::ItemHammerText, TextCode::SelectBreakBall},
    {-187.5f, TextCode::ItemRainbow, TextCode::ItemRainbowText, TextCode::SelectReplaceBall},
    {-80, TextCode::ItemColorLight, TextCode::ItemColorLightText, TextCode::SelectBreakBall},
    {135, TextCode::ItemBomb, TextCode::ItemBombText, TextCode::SelectReplaceBall},
    {27.5f, TextCode::ItemBombM, TextCode::ItemBombMText, TextCode::SelectReplaceBall},
});

// Over the top bar, where it hides no piece that the item could be used on.
constexpr Vec2 infoPlace{0, 460};
constexpr float buttonY = -578;
constexpr Vec2 buttonSize{100, 102};
constexpr Vec2 badgePlace{32, 44};
constexpr float iconSide = 108;

// Guards the tables and the button array, which are indexed by item; `End` itself is refused.
bool IsItem(ItemType item) { return Index(item) >= 0 && item < ItemType::End; }

// A grey button face with a lock, of the same size as the real button it stands in for.
Node& AddLock(Node& parent) {
  Image& face = parent.Add<Image>(buttonSprites[Index(Hue::Grey)], buttonSize);
  AddIcon(face, {0, 5}, lockIcon, 64);
  return face;
}

// The item's own icon with a red cross in its corner. It takes the place of the plain icon while
// the item is selected.
Image& AddCancelMark(Node& parent, ItemType item) {
  Image& icon = AddIcon(parent, {}, itemIcons[Index(item)], iconSide);
  AddIcon(icon.AddAt<Badge>({-30, 40}, Hue::Red), {}, closeIcon, 32);
  return icon;
}

}  // namespace

// The click handler outlives this constructor, so it holds `item` by value.
ItemButton::ItemButton(Node& parent, ItemType item)
    : Node(parent),
      objItemLockImage(AddLock(*this)),
      glow(AddSunburst(*this, {}, 230)),
      objItemUseButton(AddButton(
          *this, {}, buttonSize, Hue::Violet,
          [item] { GameMaster::GetInstance()->well.items.OnClickedUseItemButton(item); })),
      objItemUnLockImage(AddIcon(objItemUseButton.content, {}, itemIcons[Index(item)], iconSide)),
      objItemCancelImage(AddCancelMark(objItemUseButton.content, item)),
      countBadge(objItemUseButton.look.AddAt<Badge>(badgePlace, Hue::Red)),
      textItemCount(countBadge.label),
      objItemChargeImage(objItemUseButton.look.AddAt<Badge>(badgePlace, Hue::Green)) {
  // Over all five buttons, so that their pictures are one batch and their counts another.
  textItemCount.sortOrder = CanvasLayer::hud + 1;
  // One step above the counts: the plus badge has the same place as the count badge and must cover
  // its number.
  objItemChargeImage.sortOrder = CanvasLayer::hud + 2;
  AddIcon(objItemChargeImage, {}, plusIcon, 34);
  objItemLockImage.SetActive(false);
}

// Changes only this button. The shared hint is left to `SetItemButtonEffect`.
void ItemButton::ShowSelected(bool isOn) {
  glow.SetActive(isOn);
  objItemUseButton.SetHue(isOn ? Hue::Green : Hue::Violet);
  objItemCancelImage.SetActive(isOn);
  objItemUnLockImage.SetActive(!isOn);
}

ItemBar::ItemBar(Node& parent)
    : Node(parent),
      objItemInfoFrame(AddAt(infoPlace)),
      imageItemInfoFrame(objItemInfoFrame.Add<Image>()),
      imageItemInfoTitle(objItemInfoFrame.AddAt<Image>({0, -72})),
      textItemName(AddLabel(imageItemInfoTitle, {}, {300, 44}, Styles::Outlined(28))),
      textItemInfoDesc(
          AddLabel(objItemInfoFrame, {-24, 8}, {392, 104}, Styles::Wrapped(Styles::Plain(26)))),
      imageItemText(objItemInfoFrame.AddAt<Image>({258, 2})),
      selectHint(AddPill(*this, {0, -490}, 400)),
      textSelectHint(AddLabel(selectHint, {}, {376, 42}, Styles::Plain(26, Palette::gold))),
      infoSpring(TweenScale(objItemInfoFrame, 0.85f, 1, {0.25f, Ease::OutBack})) {
  objItemInfoFrame.sortOrder = CanvasLayer::banner;
  selectHint.sortOrder = CanvasLayer::hud + 1;
  // The array follows `ItemType`, not the order on screen; the table's `x` puts each button in its
  // place.
  for (int index = 0; index < std::ssize(buttons); ++index) {
    buttons[index] =
        &AddAt<ItemButton>({itemLooks[index].x, buttonY}, static_cast<ItemType>(index));
  }
}

void ItemBar::Init() {
  // Turning off the effects also hides the shared hint and effect text.
  for (int index = 0; index < std::ssize(buttons); ++index) {
    SetItemButtonEffect(static_cast<ItemType>(index), false);
  }
  HideItemInfoFrame();
}

void ItemBar::SetItemButton(ItemType item, bool isOn) {
  if (!IsItem(item)) return;
  ItemButton& button = *buttons[Index(item)];
  // The lock and the usable button exclude each other, and either way a selection is dropped.
  button.objItemLockImage.SetActive(!isOn);
  button.objItemUseButton.SetActive(isOn);
  button.ShowSelected(false);
}

void ItemBar::SetItemCountText(ItemType item, int count) {
  if (!IsItem(item)) return;
  ItemButton& button = *buttons[Index(item)];
  button.textItemCount.SetNumber(count);
  // With none left, the plus badge covers the count.
  button.objItemChargeImage.SetActive(count <= 0);
}

void ItemBar::SetItemButtonEffect(ItemType item, bool isOn) {
  if (!IsItem(item)) return;
  buttons[Index(item)]->ShowSelected(isOn);
  // Shared by all items, so turning any one of them off hides these too. When the selection moves
  // from one item to another, the old one must be turned off before the new one is turned on, or
  // the new hint would vanish.
  imageItemText.SetActive(isOn);
  selectHint.SetActive(isOn);
  if (!isOn) return;
  imageItemText.SetSprite(itemEffectTexts[Index(item)]);
  textSelectHint.SetText(PlayerInfoManager::GetInstance()->Text(itemLooks[Index(item)].hint));
}

void ItemBar::ShowItemInfoFrame(ItemType item) {
  if (!IsItem(item)) return;
  const PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  imageItemInfoFrame.SetSprite(itemInfoFrames[Index(item)]);
  imageItemInfoTitle.SetSprite(itemNames[Index(item)]);
  textItemName.SetText(profile.Text(itemLooks[Index(item)].name));
  textItemInfoDesc.SetText(profile.Text(itemLooks[Index(item)].description));
  objItemInfoFrame.SetActive(true);
  // Replays the growth from 0.85 to 1 on every call, also when the frame is already open for
  // another item.
  infoSpring.Restart();
}

}  // namespace dw

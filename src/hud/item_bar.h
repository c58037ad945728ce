#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/buttons.h"
#include "widgets/panels.h"

namespace dw {

// One item of the bottom bar, with its count.
class ItemButton : public Node {
 public:
  ItemButton(Node& parent, ItemType item);

  void ShowSelected(bool isOn);

  Node& objItemLockImage;
  Node& glow;
  FaceButton& objItemUseButton;
  Image& objItemUnLockImage;
  Image& objItemCancelImage;
  Badge& countBadge;
  Label& textItemCount;
  Node& objItemChargeImage;
};

// The five item buttons, and what explains the selected item. It only draws: the counts are the
// profile's and the selection is the well's. `ItemType::End` is ignored throughout.
class ItemBar : public Node {
 public:
  explicit ItemBar(Node& parent);

  void Init();
  // Unlocks or locks a button.
  void SetItemButton(ItemType item, bool isOn);
  void SetItemCountText(ItemType item, int count);
  // The look of the selected item.
  void SetItemButtonEffect(ItemType item, bool isOn);
  void ShowItemInfoFrame(ItemType item);
  void HideItemInfoFrame() { objItemInfoFrame.SetActive(false); }

  std::array<ItemButton*, Index(ItemType::End)> buttons;  // By ItemType.
  Node& objItemInfoFrame;
  Image& imageItemInfoFrame;
  Image& imageItemInfoTitle;
  Label& textItemName;
  Label& textItemInfoDesc;
  Image& imageItemText;
  Image& selectHint;
  Label& textSelectHint;

 private:
  Tween& infoSpring;
};

}  // namespace dw

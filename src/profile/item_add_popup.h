#pragma once

#include "data/data_master.h"
#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// Offers a refill of an item that has run out, for gold, or a single one for a video. A stage
// stands still behind it.
class ItemAddPopup {
 public:
  struct View {
    Popup& popup;
    Image& imageItemIcon;
    Image& imageItemCost;
    Label& textItemText;
    FaceButton& rechargeButton;
    FaceButton& videoButton;
    Image& videoCaption;
  };

  explicit ItemAddPopup(PlayerInfoManager& profile);

  void ShowItemAddPopup(ItemType type);
  void HideItemAddPopup();
  bool IsActivedItemAddPopup() const;
  ItemType SelectedItem() const { return selectedItem; }

  void OnClickedReChargeButton() { ReChargeItem(selectedItem); }
  void ReChargeItem(ItemType type);

  const View view;

 private:
  void OnSuccessRechargedItem();

  PlayerInfoManager& profile;
  ItemType selectedItem = ItemType::End;
};

}  // namespace dw

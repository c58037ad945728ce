#pragma once

#include <vector>

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;
class SlotCollect;

// The book of jewels: a shelf for each set, a closer look at a card, and the reward of a set.
class CollectionBook {
 public:
  struct View {
    Popup& book;
    ScrollView& scrollRectCollect;
    FaceButton& objCollectGoldBoxButton;

    Popup& info;
    Image& imageCollectBig;

    Popup& reward;
    Label& textCollectRewardText;
    FaceButton& rewardOkButton;
  };

  explicit CollectionBook(PlayerInfoManager& profile);

  void ShowCollectPopup();
  void HideCollectPopup();
  bool IsActivedCollectPopup() const;

  // Shows a card large; for the card that is already showing, closes the popup.
  void ChangeCollectInfo(int index);
  void HideCollectInfoPopup();
  bool IsActivedCollectInfoPopup() const;

  // Pays the reward of the set whose cell has this `collectNum`.
  void ChangeCollectSetInfo(int index);
  void ShowCollectRewardPopup(int value);
  void HideCollectRewardPopup();
  bool IsActivedCollectRewardPopup() const;

  const View view;
  // Empty until the book is first opened.
  std::vector<SlotCollect*> slotCollects;
  std::vector<SlotCollect*> slotCollectSets;

 private:
  void BuildShelves();
  void RefreshCells();

  PlayerInfoManager& profile;
};

}  // namespace dw

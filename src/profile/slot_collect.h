#pragma once

#include "widgets/buttons.h"

namespace dw {

// One cell of the collection book: a card, or the reward of a set.
class SlotCollect : public Button {
 public:
  // A card's cell has the card's index as its `collectNum`; those of the sets count from here.
  static constexpr int firstSetNum = 101;

  enum class GetButton { Off, On, Hidden };

  SlotCollect(Node& parent, int collectNum);

  void Init();
  // On a set's cell it means "claimed".
  void SetNewMark(bool isOn) { objNewMark.SetActive(isOn); }
  // A locked cell shows a silhouette and ignores taps.
  void SetCollectLock(bool isOn);
  void SetGetButton(GetButton state);
  void OnClickedCollectButton();

  bool IsUnlocked() const { return isUnlocked; }

  const int collectNum;
  Image& imageCollect;
  Node& objNewMark;

 private:
  // What only the cell of a set has.
  struct Claim {
    Image& imageGetButton;
    Label& textReward;
    Image& imageRewardMark;
    Tween& tweenScaleSlot;
  };

  bool IsSet() const { return collectNum >= firstSetNum; }
  Image& AddPicture();
  Claim AddClaim();

  std::optional<Claim> claim;
  bool isUnlocked = false;
};

}  // namespace dw

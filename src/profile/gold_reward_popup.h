#pragma once

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// Shows what a video has paid.
class GoldRewardPopup {
 public:
  struct View {
    Popup& popup;
    Image& imageRewardGoldIcon;
    Image& imageRewardGoldText;
    Label& textRewardGoldText;
    FaceButton& okButton;
  };

  explicit GoldRewardPopup(PlayerInfoManager& profile);

  // Without an amount of gold, shows the reward of the ladder's step.
  void ShowGoldRewardPopup(int value);
  void HideGoldRewardPopup();
  bool IsActivedGoldRewardPopup() const;

  const View view;

 private:
  PlayerInfoManager& profile;
};

}  // namespace dw

#pragma once

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// One present for each day on which the game is started, from a cycle of seven. A day that is
// missed skips none.
class DailyReward {
 public:
  struct View {
    Popup& objDailyRewardResultPopup;
    Image& imageDailyReward;
    Label& textDailyReward;
    FaceButton& okButton;
  };

  explicit DailyReward(MenuManager& menus);

  // Grants and shows today's present, unless it has been claimed.
  void OpenDailyReward();
  // Shows a present of the cycle without granting it.
  void ShowDailyRewardPopup(int rewardIndex);

  void OnClickedCloseRewardButton();
  void Hide();
  bool IsActivedRewardPopup() const;

  const View view;

 private:
  Sequence PlayShowDailyRewardResult(int rewardIndex);

  MenuManager& menus;
};

}  // namespace dw

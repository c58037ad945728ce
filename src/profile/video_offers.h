#pragma once

#include <vector>

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// The profile's offers of a rewarded video, the question that comes before one, and the ladder of
// rewards that a day's videos climb.
class VideoOffers {
 public:
  static constexpr int stageVideoGold = 300;
  static constexpr int menuVideoGold = 200;

  struct View {
    Popup& rewardStep;
    Label& textRewardStep;
    Label& goldAmount;
    FaceButton& watchButton;

    Popup& rewardList;
    Label& rewardListText;
    std::vector<Node*> objAdRewardSlots;  // The frame around each step of the ladder.
  };

  explicit VideoOffers(PlayerInfoManager& profile);

  // The gold that a video pays here and now.
  int VideoGold() const;

  // No screen asks the question at present.
  void ShowRewardStepPopup();
  void HideRewardStepPopup();
  bool IsActivedRewardStepPopup() const;

  void OnClickedRewardToGoldButton();
  void OnClickedRewardToBonusGoldButton() { OnClickedRewardToGoldButton(); }
  void OnClickedRewardToContinueButton();
  void OnClickedRewardToItemChargeButton();

  void OnClickedShowAdRewardListButton() { ShowAdRewardListPopup(); }
  void ShowAdRewardListPopup();
  void HideAdRewardListPopup();
  bool IsActivedAdRewardPopup() const;
  // Pays `VideoGold`, or else the ladder's step.
  void GetAdReward(bool isGoldReqeust);

  int AdRewardCount() const { return adRewardCount; }
  void AddAdRewardCount();
  // Back to the first step, if the last was climbed before today.
  void ResetAdRewardCount();

  const View view;

 private:
  PlayerInfoManager& profile;
  int adRewardCount = 0;
};

}  // namespace dw

#pragma once

#include "hud/stage_popup.h"

namespace dw {

class ReadyItemRow;

// A lost stage: retry it, with boosters if wanted, or go back to the map.
class GameOverPopup : public StagePopup {
 public:
  explicit GameOverPopup(Node& parent);

  void ShowGameOverUI();
  void HideGameOverUI();
  // The gold bonus has been paid.
  void OnClickedFailGoldButton();
  // A video has paid for a booster.
  void OnRewardedAdRewardReadyRetryItem(int index);
  void SetActiveRetryButton(bool isOn) { buttonRetry.SetActive(isOn); }

  Image& picture;
  Image& offerTray;
  ReadyItemRow& readyItems;
  GoldBonusButton& objFailGoldBonusButton;
  FaceButton& buttonRetry;
  FaceButton& closeButton;
};

}  // namespace dw

#pragma once

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// The shop: gold for a video, and star boxes for gold. It opens whenever gold falls short.
class ChargePopup {
 public:
  struct View {
    Popup& popup;
    ScrollView& scrollViewStore;
    Label& goldTitle;
    Label& goldAmount;
    FaceButton& objStoreAdButton;
    Image& videoCaption;
    Label& boxTitle;
    Label& boxAmount;
    FaceButton& boxButton;
  };

  explicit ChargePopup(PlayerInfoManager& profile);

  void ShowChargePopup();
  void HideChargePopup();
  bool IsActivedChargePopup() const;

  const View view;

 private:
  void OnClickedBoxButton();
  bool IsOverAnotherStagePopup() const;

  PlayerInfoManager& profile;
};

}  // namespace dw

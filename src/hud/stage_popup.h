#pragma once

#include "widgets/popup.h"

namespace dw {

// A popup of the play screen. It opens over the full dim, which the interface switches.
class StagePopup : public Popup {
 protected:
  StagePopup(Node& parent, Vec2 size, Hue ribbon, Vec2 at = {})
      : Popup(parent, {size, at, CanvasLayer::stagePopup, ribbon, false}) {}
};

// The button of a result that pays gold for a video.
class GoldBonusButton : public FaceButton {
 public:
  explicit GoldBonusButton(Node& parent);

 private:
  void OnShown() override;

  Image& imageAdText;
};

// Leaves the stage for the map.
void ReturnToMap();

}  // namespace dw

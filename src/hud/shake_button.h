#pragma once

#include "data/data_master.h"
#include "widgets/buttons.h"

namespace dw {

// The button that shakes the well. It glows, and a hand points at it, when nothing can be linked.
class ShakeButton : public Node {
 public:
  explicit ShakeButton(Node& parent);

  void Init(LanguageType language);
  void SetActiveForceButton(bool isOn);
  void SetActiveForceButtonEffect(bool isOn);
  bool IsActivedForceButtonEffect() const { return objForceButtonEffect.IsActive(); }
  void SetJumpButtonUI(bool isOn);
  // A lesson raises the button over its panel, with the hand on it.
  void MoveFrontDepthForceButton();
  void MoveDefaultDepthForceButton();

  // The gauge on the button: full at 2, empty at 1.
  void SetActiveShuffleGauge(bool isOn) { objShuffleGauge.SetActive(isOn); }
  void DrawShuffleGauge(float value);
  // The mark that drops from the limit when a shake costs a turn.
  void SetVisibleMoveMinusMark(bool isOn) { imageShuffleText.SetActive(isOn); }
  void ShowMoveMinusEffect(bool isMinusTurn);
  void OnFinishedMoveMinusEffect();

  Node& objForceButtonEffect;
  PushButton& buttonForce;
  Image& imageJumpButton;
  Image& objShuffleGauge;
  Image& imageShuffleGaugeRed;
  Image& imageShuffleGauge;
  Image& noLinkNotice;
  Label& textNoConnectBall;
  Image& imageMultiLangNoLink;
  Image& objForceButtonHandEffect;
  Image& imageShuffleText;

 private:
  void ParkMoveMinusMark();

  Tween& tweenPosMoveMinusEffect;
};

}  // namespace dw

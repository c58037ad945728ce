#pragma once

#include "data/data_master.h"
#include "hud/clear_dancer.h"
#include "platform/image.h"
#include "platform/tween.h"

namespace dw {

// A word on a streak of night, across the well. It slides in from the right when it is shown.
class Banner : public Node {
 public:
  Banner(Node& parent, const Sprite& words);

  void SlideIn();
  void SlideOut();

  Image& streak;
  Image& image;

 private:
  void OnShown() override;

  Tween& slideIn;
  Tween& slideOut;
  Tween& unfold;
};

// The words that cross the well at the turning points of a stage.
class Banners : public Node {
 public:
  explicit Banners(Node& parent);

  void Init(LanguageType language);

  // "Ready" for `delayTime` seconds, if that is above 0; then "go" for one.
  void ShowStartUI(float delayTime) { Start(ShowStageStartEffect(delayTime)); }
  void HideStartUI();
  void ShowClearCharEffect();

  void SetActiveClearText(bool isOn) { objGameClearText.SetActive(isOn); }
  void SetClearTextAnim(bool isOn) {
    isOn ? objGameClearText.SlideIn() : objGameClearText.SlideOut();
  }
  void SetActiveTimeUpText(bool isOn) { objTimeUpText.SetActive(isOn); }
  void SetTimeUpTextAnim() { objTimeUpText.SlideIn(); }
  void SetActiveMissionFailText(bool isOn) { objMissionFailText.SetActive(isOn); }
  void SetMissionFailTextAnim() { objMissionFailText.SlideIn(); }
  void SetActiveLevelUpText(bool isOn) { objLevelUpText.SetActive(isOn); }
  void SetLevelUpTextAnim() { objLevelUpText.SlideIn(); }
  void SetActiveFeverTimeText(bool isOn) { objFeverEffect.SetActive(isOn); }
  void SetFeverTimeTextAnim() { objFeverEffect.SlideIn(); }
  void SetActiveRankGameWinText(bool isOn) { objRankGameWinText.SetActive(isOn); }
  void SetRankGameWinTextAnim(bool isOn) {
    isOn ? objRankGameWinText.SlideIn() : objRankGameWinText.SlideOut();
  }

  void SetActiveFeverHand(bool isOn) { imageFeverHand.SetActive(isOn); }
  // The hand taps for as long as it is shown.
  void ShowFeverHandAni() { imageFeverHand.Start(PlayFeverHandAni()); }

  // Confetti over the result of a won stage or a new record.
  void SetActiveMissionClearEffect(bool isOn) { objMissionClearEffect.SetActive(isOn); }

  Banner& objStageReadyEffect;
  Banner& objStageGoEffect;
  Banner& objGameClearText;
  Banner& objTimeUpText;
  Banner& objMissionFailText;
  Banner& objLevelUpText;
  Banner& objFeverEffect;
  Banner& objRankGameWinText;
  ClearDancer& clearCharEffect1;
  Image& imageFeverHand;
  Node& objMissionClearEffect;

 private:
  Sequence ShowStageStartEffect(float delayTime);
  Sequence PlayClearCharEffect();
  Sequence PlayFeverHandAni();
};

}  // namespace dw

#pragma once

#include <array>

#include "data/data_master.h"
#include "hud/stage_popup.h"
#include "platform/particles.h"

namespace dw {

// The result of a won stage: new stars pop in and fly to the star box, the score counts up, and
// then the gold and the buttons appear.
class ClearPopup : public StagePopup {
 public:
  // A star on the popup, and the star and the coin that leave it when it is newly won.
  struct StarView {
    Image& objImageClearStar;
    Tween& tweenScaleClearStars;
    Particles& sparks;
    Image& flyingStar;
    Tween& tweenPositionGetStarReward;
    Image& imageGetFeverCoin;
    Tween& tweenPositionGetClearCoin;
  };

  explicit ClearPopup(Node& parent);

  // `preStarNum` stars were held before this play, and are there from the start.
  void ShowStageClearUI(int score, int getCoin, int starNum, int preStarNum);
  void SetActiveGameClearFrame(bool isOn) { SetActive(isOn); }
  void HideStageClearUI();
  void SetStageInfoUI(int level);
  // Sends a star and a coin from one of the three stars to the star box, which counts it.
  void StartGetFeverCoinEffect(int starIndex);
  void DrawClearScore(int value) { gameClearScore.SetNumber(value); }
  // The gold bonus has been paid.
  void OnClickedClearGoldButton();
  // Points a new player at the star box, and takes the next tap to open it.
  void SetActiveStarRewardTutoFrame(bool isOn);

  Image& objImageClear;
  Image& card;
  Label& textScore;
  Label& gameClearScore;
  Counter& coinCounter;
  Label& textGetFeverCoin;
  Particles& aniGetCoinEffect;
  Node& objClearFrameButtons;
  GoldBonusButton& objClearGoldBonusButton;
  FaceButton& nextButton;
  FaceButton& closeButton;
  std::array<StarView, DataMaster::maxStarCount> stars;
  PushButton& objStarRewardTutoFrame;

 private:
  StarView AddStar(int index);
  void ResetGetFeverCoinEffect();
  void Reveal();
  Sequence PlayClearStars(int starCount, int preStarCount, bool hasCoin);
  Sequence PlayGetFeverCoinEffect(StarView& star);

  Tween& tweenScaleImageClear;
  Tween& tweenScaleFeverCoinText;
  Tween& tweenAlphaButtons;
};

}  // namespace dw

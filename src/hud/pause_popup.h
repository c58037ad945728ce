#pragma once

#include "hud/stage_popup.h"

namespace dw {

// Resume, restart or leave; the two sound switches; and the way to the tips.
class PausePopup : public StagePopup {
 public:
  explicit PausePopup(Node& parent);

  // The switches show the current settings.
  void ShowGamePauseUI();
  void HideGamePauseUI();

  Image& imageTitle;
  FaceButton& musicButton;
  FaceButton& soundButton;
  FaceButton& tipButton;
  FaceButton& mapButton;
  FaceButton& resumeButton;
  FaceButton& restartButton;
  FaceButton& closeButton;

 private:
  void OnClickedMusicButton();
  void OnClickedSoundButton();
  void DrawSwitches();
};

}  // namespace dw

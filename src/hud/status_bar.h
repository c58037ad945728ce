#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/buttons.h"

namespace dw {

class RankGoal;

// The pause button, the stage number, the score and the mission steps of the top bar.
class StatusBar : public Node {
 public:
  struct StepView {
    Image& objMissionStepLock;
    Image& objMissionStepMark;
    Image& objMissionStepClearIcon;
  };

  // A ranked game's target shows the score too.
  StatusBar(Node& parent, RankGoal& rankGoal);

  void Init(LanguageType language);

  // The score as shown, which runs after the real one.
  int UiScore() const { return uiScore; }
  void DrawScore(int value);
  void DrawScoreWithEffect(int value) { DrawScore(uiScore + value); }
  void ResetUIScore() { uiScore = 0; }

  void SetMissionNum(int stageNum);
  // `totalStep` is the stage's last step, counted from 0.
  void SetMissionStepUI(int step, int totalStep);
  void SetActiveMissionStepFrame(bool isOn) { objMissionStepFrame.SetActive(isOn); }
  void ShowRankTopMark(bool isOn) { objRankTopMark.SetActive(isOn); }

  FaceButton& pauseButton;
  Label& textStageGame;
  Label& textMission;
  Label& scoreValue;
  Node& objMissionStepFrame;
  std::array<StepView, DataMaster::missionStepCount> steps;
  Node& objRankTopMark;
  Image& imageMultiRankChallange;

 private:
  StepView AddStep(int step);

  RankGoal& rankGoal;
  int uiScore = 0;
};

}  // namespace dw

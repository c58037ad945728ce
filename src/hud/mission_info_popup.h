#pragma once

#include "platform/tween.h"
#include "widgets/goal_row.h"
#include "widgets/panels.h"

namespace dw {

// The board that slides across the well before each mission step and lists its goals.
class MissionInfoPopup : public Node {
 public:
  explicit MissionInfoPopup(Node& parent);

  void Init();
  // It leaves by itself after two seconds, unless a lesson asked for it.
  void ShowMissionPlayInfo(int missionStep, bool isTutorial);
  void HideMissionInfoPopup() { Start(PlayHideMissionInfoPopup()); }

  Node& objGameMissionInfoFrame;
  Image& imageMissionInfoFrame;
  Image& imageMissionInfoMark;
  GoalRow& goals;
  Node& objInfoGoalRank;
  Label& textRankGoal;

 private:
  Sequence PlayMissionInfoUI(bool isTutorial);
  Sequence PlayHideMissionInfoPopup();

  Tween& tweenPosInfoIn;
  Tween& tweenPosInfoOut;
};

}  // namespace dw

#pragma once

#include <array>

#include "data/data_master.h"
#include "widgets/view_parts.h"

namespace dw {

class GoalRow;
class MenuManager;
class ReadyItemRow;

// What the player reads before a stage: its stars and their scores, the goals of each mission
// step, and the boosters on offer.
class StageInfoPopup {
 public:
  struct Star {
    Node& objScoreStar;  // Shown once it has been won.
    Label& textScoreStar;
  };

  // A speech bubble that points out something new, until it is touched.
  struct Hint {
    Node& objMissionStepTutoArrow;
    Node& objMissionStepTutoArrowMark;
    Button& bubble;
    Label& textChainMissionTuto;
  };

  struct View {
    Popup& objInfoPopup;
    Image& imageMissionWinFrame;
    std::array<Star, DataMaster::maxStarCount> stars;
    GoalRow& goals;
    Image& imageReadyMissionFrame;
    std::array<Image*, DataMaster::missionStepCount> objMissionInfoStepMark;
    Button& previousStepButton;
    Button& nextStepButton;
    ReadyItemRow& readyItems;
    Node& parade;  // Takes the boosters' place on the stages that allow none.
    Button& startButton;
    Label& textReadyInfoOk;
    Button& closeButton;
    Hint hint;
  };

  explicit StageInfoPopup(MenuManager& menus);

  // Makes it the profile's stage, and opens the popup.
  void OnClickedPopupItemButton(int stageNum);
  // Opens it for the profile's stage, unless that is a ranked one.
  void OnClickedPopupInfoButton();
  void OnClickedMissionInfoStepButton(bool isGoRight);
  void OnClickedMissionStepTutoButton();
  void OnRewardedAdRewardReadyItem(int index);

  void Hide();
  bool IsActivedInfoPopup() const;

  // The scores that earn one, two and three stars.
  static std::array<int, DataMaster::maxStarCount> StarScores(int maxScore);

  const View view;

 private:
  void SetMissionInfoFrameUI(int step);
  void PlaceStepMarks(int lastStep);
  void SetMissionInfoButtonMark(int index);
  void SetHint(int stageNum);

  MenuManager& menus;
  int missionStep = 0;
};

}  // namespace dw

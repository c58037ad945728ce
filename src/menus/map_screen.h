#pragma once

#include "widgets/view_parts.h"

namespace dw {

class MenuManager;
class StageMap;

// The screen between stages: the map, its weather, and the buttons around it.
class MapScreen {
 public:
  struct View {
    Node& objMenuStageUI;
    StageMap& stages;
    Button& optionButton;
    Button& objMenuAdButton;
    Button& focusButton;
    Button& collectionButton;
    Image& imageCollectionMenuButton;
    Button& objRankModeButton;
    Label& rankModeText;
    Button& directMissionButton;
    Label& textMainMenuPlay;
    Label& offeredStage;
    Button& leaderBoardButton;
    Image& leaderBoardText;
    Button& achievementsButton;
    Image& achievementsText;
  };

  explicit MapScreen(MenuManager& menus);

  // The stage that the map offers next.
  int LastStage() const { return lastStage; }
  // Finds it anew: the lowest stage without stars.
  void UnlockLastStage();
  // Scrolls to it, and shows every slot as the progress now stands.
  void SetScrollStagePosition();
  // Both of those.
  void InitStageSlots();
  void OnClickedFocusButton() { InitStageSlots(); }
  // Plays the offered stage at once, without boosters.
  void OnClickedDirectMissionButton();

  void SetLanguageUI();

  const View view;

 private:
  MenuManager& menus;
  int lastStage = 1;
};

}  // namespace dw

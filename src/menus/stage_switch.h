#pragma once

#include "platform/sequence.h"
#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// The way from the menus into a stage and back. Both live in one scene: behind a fade to black,
// one is hidden and the other shown.
class StageSwitch {
 public:
  StageSwitch(MenuManager& menus, Node& objMainGame, Node& objMainGameUI)
      : menus(menus), objMainGame(objMainGame), objMainGameUI(objMainGameUI) {}

  // Starts the profile's stage.
  void StageStart();
  // The same, without holding off touches and the back key meanwhile.
  void ChangeGameMode();
  // The same again after a pause, and for stage 1 after a longer one.
  Sequence PlayStageStart();
  Sequence PlayFastStart();
  // Leaves the stage for the map.
  void OnClickStageEndButton();
  void LoadEndGameAd();

  // The switch itself, at once.
  void ShowStageObjects(bool isOn);

 private:
  Sequence PlayChangeGameMode();
  Sequence PlayStageEndChange();
  static Sequence PlayLoadEndGameAd();

  MenuManager& menus;
  Node& objMainGame;
  Node& objMainGameUI;
};

}  // namespace dw

#pragma once

#include "widgets/view_parts.h"

namespace dw {

class MenuManager;
class QuitHelper;

// Asks before the game ends. Nothing needs saving then: every change is already in the store.
class ExitPopup {
 public:
  struct View {
    Popup& objExitGamePopup;
    Image& imageMultiLangQuit;
    Label& textQuit;
    FaceButton& cancelButton;
    FaceButton& exitButton;
  };

  ExitPopup(MenuManager& menus, QuitHelper& quit);

  void ShowExitGamePopup();
  void OnClickedCloseQuitPopupButton();
  void OnClickedExitGameButton();

  void Hide();
  bool IsActivedExitPopup() const;
  void SetLanguageUI();

  const View view;

 private:
  MenuManager& menus;
  QuitHelper& quit;
};

}  // namespace dw

#pragma once

#include "widgets/view_parts.h"

namespace dw {

class MenuManager;

// A welcome that leads straight into the offered stage. No screen opens it at present.
class TutoInfoPopup {
 public:
  struct View {
    Popup& objTutoInfoPopup;
    Label& message;
    Button& startButton;
    Image& imageStartGameButtonText;
  };

  explicit TutoInfoPopup(MenuManager& menus);

  void OnClickedCloseTutoInfoPopup();
  // In the menus, this also starts the offered stage.
  void HideTutoInfoPopup();
  bool IsActivedTutoInfoPopup() const;
  void SetLanguageUI();

  const View view;

 private:
  MenuManager& menus;
};

}  // namespace dw

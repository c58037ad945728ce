#pragma once

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// Asks the player to pass the game's trailer on.
class SharePopup {
 public:
  struct View {
    Popup& popup;
    Label& textShareDesc;
    FaceButton& okButton;
  };

  explicit SharePopup(PlayerInfoManager& profile);

  void ShowSharePopup();
  void HideSharePopup();
  bool IsActivedSharePopup() const;

  const View view;

 private:
  PlayerInfoManager& profile;
};

}  // namespace dw

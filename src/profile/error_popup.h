#pragma once

#include "widgets/view_parts.h"

namespace dw {

class PlayerInfoManager;

// Says that a cloud save or load has failed.
class ErrorPopup {
 public:
  struct View {
    Popup& popup;
    Image& imageErrorText;
    FaceButton& closeButton;
  };

  explicit ErrorPopup(PlayerInfoManager& profile);

  void ShowErrorPopup();
  void HideErrorPopup();
  bool IsActivedErrorPopup() const;

  const View view;

 private:
  PlayerInfoManager& profile;
};

}  // namespace dw

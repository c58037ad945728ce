#pragma once

#include <vector>

#include "widgets/view_parts.h"

namespace dw {

// The pages of tips, as the options show them. They turn both ways and wrap around.
class MenuTips {
 public:
  struct View {
    Popup& objTipPopup;
    Image& imageTipFrame;
    std::vector<Image*> pageMarks;
    Label& textTipText;
    Button& previousButton;
    Button& nextButton;
    Button& closeButton;
  };

  explicit MenuTips(Node& parent);

  void OnClickedShowTipPopupButton();
  void OnClickedChangeTipFrame(bool isLeft);
  void OnClickedCloseTipPopupButton();
  bool IsActivedTipPopup() const;
  void SetLanguageUI();

  const View view;

 private:
  void ShowPage(int index);

  int page = 0;
};

}  // namespace dw

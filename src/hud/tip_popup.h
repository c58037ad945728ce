#pragma once

#include <cstddef>
#include <vector>

#include "widgets/popup.h"

namespace dw {

// The pages of tips, over the pause popup.
class TipPopup : public Popup {
 public:
  explicit TipPopup(Node& parent);

  // It always opens on the first page.
  void SetActiveTipPopup(bool isOn);
  // The next page; after the last, the first.
  void ChangeTipFrame();

  Image& imageTipFrame;
  FaceButton& nextButton;
  FaceButton& closeButton;

 private:
  void ShowPage(std::size_t index);

  std::vector<Image*> dots;
  std::size_t page = 0;
};

}  // namespace dw

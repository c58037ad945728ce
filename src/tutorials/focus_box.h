#pragma once

#include "platform/control.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/tween.h"

namespace dw {

// A frame around one control of the play screen, an arrow that points at it, and a caption.
class FocusBox : public Node {
 public:
  // `parent` is the play frame.
  explicit FocusBox(Node& parent);

  // A step without a place of its own shows the box where it last stood.
  void ShowTutoFocusObject(int step);
  void HideTutoFocusObject();
  // Puts the arrow under the box, or over it.
  void SetFocusArrowPos(bool isDownPos);

  Image& transTutorialFocusBox;
  Image& objFocusArrow;
  Image& imageNewItemPopup;
  Label& textNewItemText;
  // Covers the framed control once the lesson is ready for the tap.
  Button& objTutoboxButton;

 private:
  Tween& tweenPositionFocusArrow;
};

}  // namespace dw

#pragma once

#include "tutorials/focus_box.h"
#include "tutorials/lesson_text.h"
#include "tutorials/tutorial_hand.h"
#include "widgets/buttons.h"

namespace dw {

// All that the lessons show: a frame with a panel, its description and the hand, and beside it the
// focus box. It only draws; a lesson's state is the stage controller's.
class TutorialView : public Node {
 public:
  // `parent` stands at the origin of the canvas.
  explicit TutorialView(Node& parent);

  // Takes everything away.
  void Init();

  // The large panel dims the well and shows its description once it has slid in.
  void ShowTutoObject(int step);
  // The small panel stays above the pile until it is closed. Its description waits to be asked for.
  void ShowTutoSmallObject(int step);
  // Slides either panel out, and then takes the frame and the plain dim away.
  void HideTutoObject();
  void SetActiveTutorialFrame(bool isOn);
  bool IsActivedTutorialFrame() const { return objGameTutorialFrame.IsActive(); }

  void ShowTextTutorialDesc() { textTutorialDesc.SetActive(true); }
  // Moves the small panel's description down if it could hide the piece that lies there.
  void KeepDescriptionOff(Vec2 worldPos);
  void HideTutorialDesc() { textTutorialDesc.SetText({}); }
  void HideTutoImageText() { imageTutorialText.SetActive(false); }
  // Brings up the frame, with a ring around what the hand taps.
  void ShowTutoFocusHandFrame();

  // A hand at the goals of the mission information, and a word on them.
  void ShowTutoMissionInfoHand(int missionNum);
  void HideTutoMissionInfoHand() { objTutoMissionInfoFocusHand.SetActive(false); }

  // While it is shown, a tap anywhere moves the lesson on.
  void SetActiveFrameButton(bool isOn);

  Node& objGameTutorialFrame;
  Node& panel;
  Image& imageTutorialText;
  FaceButton& closeButton;
  LessonText& textTutorialDesc;
  TutorialHand& hand;
  Button& objTutoFrameButton;
  FaceButton& understoodButton;
  FocusBox& focusBox;
  Node& objTutoMissionInfoFocusHand;
  LessonText& textTutoMissionInfo;

 private:
  void ShowPanel(const Sprite& picture, Vec2 at);
  void ClearFrame();
  Sequence PlayShowTutoObject(int step);
  Sequence PlayHideTutoObject();

  Tween& tweenPosTutoIn;
  Tween& tweenPosTutoOut;
};

}  // namespace dw

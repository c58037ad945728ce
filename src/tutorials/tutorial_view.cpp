/*
 * Shows and hides what a lesson puts on the screen: the panel with its picture and words, the
 * hand, the focus box and the mission hint. Panels enter from the right and leave to the left,
 * timed by sequences of this node, and each new panel first stops the sequence of the one before.
 * Taps are not handled here but passed to the lessons, which move the step on and call back to
 * hide things. The dark frame behind a panel belongs to the UI manager and is switched along with
 * it.
 */
#include "tutorials/tutorial_view.h"

#include <algorithm>

#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "rules/game_master.h"
#include "sprites/lesson_panels.h"
#include "sprites/pointers.h"
#include "tutorials/panel_texts.h"
#include "widgets/canvas_layer.h"

namespace dw {
namespace {

constexpr Vec2 largePicture{0, 155};
constexpr Vec2 smallPicture{0, 300};
constexpr Vec2 largeDescription{0, -220};
constexpr Vec2 shortDescription{0, -30};
constexpr Vec2 smallDescription{0, 100};
constexpr Vec2 asideDescription{0, -410};
constexpr float lowestCoveredY = 20;          // By the small panel's description.
constexpr Vec2 closeButtonPosition{292, 62};  // On the small picture.
constexpr Vec2 understoodPosition{0, -420};
constexpr Vec2 missionHand{150, -40};
constexpr Vec2 missionText{0, -300};

constexpr Vec2 offScreen{860, 0};
constexpr float slideSeconds = 0.5f;

// The pictures of these panels end halfway down, since a demonstration is played under them.
constexpr std::array shortPanels{8, 9, 15, 16, 17};
// These come with a hand that slides along the floor of the well.
constexpr std::array floorStrokePanels{8, 15, 16};
constexpr Vec2 floorStrokeFrom{-290, -390};
constexpr Vec2 floorStrokeTo{290, -390};

constexpr int highScoreMission = 20;

Lessons& CurrentLessons() { return GameMaster::GetInstance()->lessons; }
void OnClickedFrame() { CurrentLessons().OnClickedTutoFrameButton(); }
void OnClickedClose() { CurrentLessons().OnClickCloseTutorialButton(); }

// Steps past the end share the last picture: with 10 pictures, step 12 shows number 9. The list
// must not be empty, or the upper limit would wrap round.
const Sprite& PictureOf(std::span<const Sprite> pictures, int step) {
  return pictures[std::min<std::size_t>(step, pictures.size() - 1)];
}

}  // namespace

TutorialView::TutorialView(Node& parent)
    : Node(parent),
      objGameTutorialFrame(Add()),
      panel(objGameTutorialFrame.Add()),
      imageTutorialText(panel.Add<Image>()),
      closeButton(AddCloseButton(imageTutorialText, closeButtonPosition, OnClickedClose)),
      textTutorialDesc(panel.Add<LessonText>()),
      hand(objGameTutorialFrame.AddAt(HudLayout::playFrame).Add<TutorialHand>()),
      objTutoFrameButton(objGameTutorialFrame.Add<Button>(std::nullopt, OnClickedFrame)),
      understoodButton(
          AddButton(objTutoFrameButton, understoodPosition, {340, 96}, Hue::Green, OnClickedFrame)),
      focusBox(AddAt(HudLayout::playFrame).Add<FocusBox>()),
      objTutoMissionInfoFocusHand(Add()),
      textTutoMissionInfo(objTutoMissionInfoFocusHand.AddAt<LessonText>(missionText)),
      tweenPosTutoIn(TweenPosition(panel, offScreen, {}, {slideSeconds * 0.8f, Ease::OutBack})),
      tweenPosTutoOut(TweenPosition(panel, {}, -offScreen, {slideSeconds * 0.8f, Ease::InBack})) {
  sortOrder = CanvasLayer::tutorial;
  closeButton.scale = Uniform(0.8f);
  understoodButton.Breathe();
  // The handlers look the lessons up when they are tapped, so the view can be built without them.
  hand.objTutoFocusHandFrame.onClick = [] { CurrentLessons().OnClickedTutoBombButton(); };
  focusBox.objTutoboxButton.onClick = [] { CurrentLessons().OnClickedFocusBoxButton(); };

  auto& pointer = objTutoMissionInfoFocusHand.Add<Image>(ResourceManager::tutorialHandSprite);
  const Timing nudge{0.5f, Ease::InOut, Repeat::PingPong};
  TweenPosition(pointer, missionHand, missionHand + Vec2{24, -24}, nudge).Restart();
  // Comes last, as it touches the nodes made above. It leaves the view with nothing showing.
  Init();
}

void TutorialView::Init() {
  // Must come first: a panel still sliding in or out would otherwise wake later and change the
  // frame after it has been cleared.
  StopSequences();
  ClearFrame();
  SetActiveFrameButton(false);
  focusBox.HideTutoFocusObject();
  HideTutoMissionInfoHand();
}

// Resuming a lesson shows the frame again, so a frame that is over must hold nothing.
void TutorialView::ClearFrame() {
  SetActiveTutorialFrame(false);
  HideTutoImageText();
  textTutorialDesc.SetActive(false);
  hand.HideTutorialHand();
}

void TutorialView::ShowTutoObject(int step) {
  // The panel before this one may still be on its way out.
  StopSequences();
  Start(PlayShowTutoObject(step));
}

Sequence TutorialView::PlayShowTutoObject(int step) {
  ShowPanel(PictureOf(ResourceManager::tutotialImage, step), largePicture);
  closeButton.SetActive(false);
  const bool isShort = std::ranges::count(shortPanels, step) > 0;
  textTutorialDesc.position = isShort ? shortDescription : largeDescription;
  textTutorialDesc.SetText(LargePanelText(step, PlayerInfoManager::GetInstance()->LangType));
  // These panels leave the dark frame as it is, so that the stroke along the floor can be seen.
  // Panels 9 and 17 are short as well but have no stroke, and darken the stage like the large
  // ones.
  if (std::ranges::count(floorStrokePanels, step) > 0) {
    hand.PlayTutorialHandMove(floorStrokeFrom, floorStrokeTo, 2);
  } else {
    UIManager::GetInstance()->SetActiveBlackFrame(true);
  }
  // The slide itself takes 0.4 seconds, so the words appear only once the panel has come to rest.
  co_await Seconds(slideSeconds);
  ShowTextTutorialDesc();
}

void TutorialView::ShowTutoSmallObject(int step) {
  StopSequences();
  ShowPanel(PictureOf(ResourceManager::tutotialImageSmall, step), smallPicture);
  // Closing the panel would take a lesson's hand away with it.
  const BoardState& board = GameMaster::GetInstance()->board;
  closeButton.SetActive(!board.isTutorialMission && board.tutorialStep != TutorialStep::NewBomb);
  textTutorialDesc.position = smallDescription;
  // Without a text of its own the panel leaves the label's words untouched. Small panel 19, for
  // one, has no entry.
  if (const auto text = SmallPanelText(step, PlayerInfoManager::GetInstance()->LangType)) {
    textTutorialDesc.SetText(*text);
  }
  // The stage is played while a small panel is up, so it must not stay dark.
  UIManager::GetInstance()->SetActiveBlackFrame(false);
}

void TutorialView::KeepDescriptionOff(Vec2 worldPos) {
  // Moves the words to the bottom when the point lies high enough for them to cover it. A point at
  // canvas height 60 moves them to -410, while one at 0 leaves them where they are.
  if (Screen::WorldToCanvas(worldPos).y > lowestCoveredY)
    textTutorialDesc.position = asideDescription;
}

void TutorialView::ShowPanel(const Sprite& picture, Vec2 at) {
  ClearFrame();
  imageTutorialText.SetSprite(picture);
  imageTutorialText.position = at;
  imageTutorialText.SetActive(true);
  SetActiveTutorialFrame(true);
  // Has to follow the activation of the frame, which disables this tween.
  tweenPosTutoIn.Restart();
}

void TutorialView::HideTutoObject() {
  StopSequences();
  Start(PlayHideTutoObject());
}

Sequence TutorialView::PlayHideTutoObject() {
  // Both tweens move the same panel, so the entry has to stop before the exit begins.
  tweenPosTutoIn.Disable();
  tweenPosTutoOut.Restart();
  textTutorialDesc.SetActive(false);
  hand.HideTutorialHand();
  // Outlasts the 0.4 seconds of the exit. Clearing the frame sooner would put the panel back in
  // the middle while it could still be seen.
  co_await Seconds(slideSeconds);
  ClearFrame();
  UIManager::GetInstance()->SetActiveBlackFrame(false);
}

void TutorialView::SetActiveTutorialFrame(bool isOn) {
  tweenPosTutoIn.Disable();
  // Puts the panel back at the start of its exit, the centre. Otherwise a frame shown again after
  // a panel had left would keep it off the screen.
  tweenPosTutoOut.Rewind();
  objGameTutorialFrame.SetActive(isOn);
}

// Call this after the hand has been set tapping, since starting any hand movement switches the
// ring off.
void TutorialView::ShowTutoFocusHandFrame() {
  SetActiveTutorialFrame(true);
  hand.objTutoFocusHandFrame.SetActive(true);
}

void TutorialView::ShowTutoMissionInfoHand(int missionNum) {
  const TextCode code = missionNum == highScoreMission ? TextCode::Tutorial2 : TextCode::Tutorial1;
  textTutoMissionInfo.SetText(PlayerInfoManager::GetInstance()->Text(code));
  objTutoMissionInfoFocusHand.SetActive(true);
}

void TutorialView::SetActiveFrameButton(bool isOn) {
  objTutoFrameButton.SetActive(isOn);
  if (!isOn) return;
  // The label is read at each showing, so it follows a change of language.
  understoodButton.label.SetText(PlayerInfoManager::GetInstance()->Text(TextCode::Tutorial32));
}

}  // namespace dw

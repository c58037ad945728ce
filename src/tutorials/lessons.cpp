/*
 * Looks up the stage's lesson in a table, runs it as a sequence on the game, and turns button taps
 * into steps on the board. Scripts and taps never call each other: a script polls the board's step
 * and the frame button, and the click handlers change them. The ids of started sequences are kept
 * so that a finished stage can stop whatever still runs.
 */
#include "tutorials/lessons.h"

#include <algorithm>

#include "services/analytics_type.h"
#include "tutorials/scripts.h"

namespace dw {
namespace {

constexpr int rainbowPanel = 39;

// Binds a panel number at compile time, so that the table can hold plain functions that take
// nothing but the lesson.
template <int index>
Sequence Large(Lesson lesson) {
  return PlayTutorial(lesson, index);
}

template <int index>
Sequence Small(Lesson lesson) {
  return PlayTutorialSmall(lesson, index);
}

struct StageLesson {
  int stageNum;
  Sequence (*play)(Lesson);
  bool isDemonstration = false;
};

// The search takes the first match, so a second entry for a stage would never play. Stage 6, for
// example, repeats the reminder of stage 5, small panel 6.
constexpr StageLesson triggers[] = {
    {1, PlayTutorialFirst},
    {2, Small<35>},
    {3, Large<4>},
    {4, PlayTutorialBoss, true},
    {5, Small<6>},
    {6, Small<6>},
    {7, Large<46>},
    {9, Large<42>},
    {10, Large<13>},
    {11, Small<8>},
    {13, Large<7>},
    {14, Small<5>},
    {15, PlayTutorialUFO, true},
    {16, PlayTutorialUFOFirst},
    {17, Small<18>},
    {18, Large<6>},
    {19, Large<37>},
    {20, PlayTutorialMissionFocus},
    {22, PlayTutorialItem},
    {23, Large<19>},
    {28, Small<34>},
    {31, Large<47>},
    {32, Large<28>},
    {33, Small<32>},
    {42, Large<22>},
    {43, Small<25>},
    {48, Large<45>},
    {49, Small<32>},
    {55, Large<44>},
    {56, Large<20>},
    {60, Small<25>},
    {62, Large<40>},
    {67, Large<10>},
    {68, Small<7>},
    {70, Large<27>},
    {103, PlayTutorialFocus},
    {106, Large<14>},
    {113, Large<24>},
    {114, Small<26>},
    {122, Large<11>},
    {131, Large<12>},
    {139, PlayTutorialForceButton},
    {163, Large<30>},
    {262, Large<31>},
};

TutorialView& View() { return UIManager::GetInstance()->tutorial; }

}  // namespace

std::vector<int> Lessons::StagesWithLesson() {
  std::vector<int> stages;
  for (const StageLesson& trigger : triggers) stages.push_back(trigger.stageNum);
  return stages;
}

// Asked by the hand-over of a timed stage. For other stages the hand-over leaves the clock alone,
// so a new lesson that has to start it needs its stage added here.
bool Lessons::StartsClock(int stageNum) { return stageNum == 103 || stageNum == 106; }

bool Lessons::StartStageLesson() {
  game.board.tutorialStep = TutorialStep::None;
  const auto trigger = std::ranges::find(triggers, game.board.stageNum, &StageLesson::stageNum);
  if (trigger == std::end(triggers)) return false;
  if (trigger->isDemonstration) game.SendStageEvent(AnalyticsType::stage_Start);
  Start(trigger->play(Lesson(game)));
  return trigger->isDemonstration;
}

void Lessons::Start(Sequence script) {
  // Several scripts can be alive at once, since a panel lesson may start a guided link while it
  // goes on itself. Finished ids are dropped here so that the list doesn't grow.
  std::erase_if(running, [&](SequenceId id) { return !game.IsRunning(id); });
  const SequenceId id = game.Start(std::move(script));
  running.push_back(id);
}

void Lessons::Abandon() {
  for (SequenceId id : std::exchange(running, {})) game.StopSequence(id);
  View().Init();
  game.board.tutorialStep = TutorialStep::None;
  // What follows undoes the marks of a lesson that holds the stage. A mere reminder never sets the
  // flag, so the mission information, the force button and a chosen item are left alone for it.
  if (!std::exchange(game.board.isTutorialMission, false)) return;

  UIManager& ui = *UIManager::GetInstance();
  ui.missionInfo.Init();
  ui.shake.MoveDefaultDepthForceButton();
  ui.shake.SetActiveForceButton(true);
  game.well.items.CancelUseItem();
  game.well.scene.SetSelectBlack(false);
}

bool Lessons::HoldsMissionInfo() const {
  return game.board.isTutorialMission && game.board.tutorialStep == TutorialStep::MissionShown;
}

void Lessons::StartTutorialBomb(Ball& bomb, BombType size) {
  Start(PlayTutorialBomb(Lesson(game), bomb, size));
}

void Lessons::ShowRainbowTutorial() {
  View().ShowTutoObject(rainbowPanel);
  View().SetActiveFrameButton(true);
}

void Lessons::SetActiveTutorialFrame(bool isOn) { View().SetActiveTutorialFrame(isOn); }

bool Lessons::IsActiveTutoFrameButton() const { return View().objTutoFrameButton.IsActive(); }

void Lessons::OnClickedTutoFrameButton() {
  // The frame and the button on it both lead here. The first tap switches the button off below, so
  // a further one can't move the step on twice.
  if (!IsActiveTutoFrameButton()) return;
  // Has to be checked before the step advances, as the rainbow panel's tap also selects the item
  // and closes the panel.
  if (game.board.tutorialStep == TutorialStep::RainbowPanel) {
    UIManager& ui = *UIManager::GetInstance();
    game.well.items.Select(ItemType::Rainbow);
    ui.items.ShowItemInfoFrame(ItemType::Rainbow);
    ui.SetActiveBlackFrame(false);
    View().HideTutoObject();
  }
  game.board.AddTutorialStep();
  View().SetActiveFrameButton(false);
}

void Lessons::OnClickedFocusBoxButton() {
  game.board.AddTutorialStep();
  View().focusBox.objTutoboxButton.SetActive(false);
}

void Lessons::OnClickedTutoBombButton() {
  const TutorialStep step = game.board.tutorialStep;
  // The ring can be tapped whenever it is shown, but a tap counts in these two steps alone. In
  // another step it would skip part of the script.
  if (step == TutorialStep::NewBomb || step == TutorialStep::BoxBomb) game.board.AddTutorialStep();
}

void Lessons::OnClickCloseTutorialButton() { View().HideTutoObject(); }

}  // namespace dw

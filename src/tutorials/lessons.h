#pragma once

#include <vector>

#include "board/ports.h"
#include "platform/sequence.h"

namespace dw {

class GameMaster;

// Decides which lesson a stage begins with, and takes the taps that move a lesson on. A lesson is
// a sequence of the stage controller: it writes a `TutorialStep`, shows what to do, and waits until
// the well or a button has moved the step on.
class Lessons : public LessonPort {
 public:
  explicit Lessons(GameMaster& game) : game(game) {}

  // Starts the current stage's lesson, if it has one. True for a demonstration, which has the well
  // to itself and starts the stage when it is over.
  bool StartStageLesson();
  // Runs a script on the stage controller.
  void Start(Sequence script);
  // The stage has been won or lost: ends any lesson and takes away all that it shows.
  void Abandon();
  // Whether the lesson keeps the mission information up until it is tapped away.
  bool HoldsMissionInfo() const;

  static std::vector<int> StagesWithLesson();
  // Whether the stage's lesson, and not its start sequence, sets the clock going.
  static bool StartsClock(int stageNum);

  void StartTutorialBomb(Ball& bomb, BombType size) override;
  void ShowRainbowTutorial() override;
  void SetActiveTutorialFrame(bool isOn) override;

  // Whether a panel is waiting for a tap.
  bool IsActiveTutoFrameButton() const;
  void OnClickedTutoFrameButton();
  void OnClickedFocusBoxButton();
  void OnClickedTutoBombButton();
  void OnClickCloseTutorialButton();

 private:
  GameMaster& game;
  std::vector<SequenceId> running;
};

}  // namespace dw

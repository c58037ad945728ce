#pragma once

#include "board/ports.h"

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
};

}  // namespace dw

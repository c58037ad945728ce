/*
 * Runs two lessons in which the player fires a bomb while the rest of the stage is held. Both go
 * through HoldStage, PointAtBomb, AwaitTouch and FireAndResume; PlayTutorialBomb is handed its
 * bomb, while PlayTutorialBox makes one out of a ball. The bomb travels as a handle because it can
 * vanish during a wait. A missing or dead bomb skips the pointing and the firing, but play still
 * resumes.
 */
#include "data/audio_manager.h"
#include "tutorials/scripts.h"

namespace dw {
namespace {

constexpr float touchPollSeconds = 0.02f;
// Indexed by Index(size); a bomb type added without an entry here would get panel 0.
constexpr std::array<int, DataMaster::bombTypeCount> panelBySize{1, 2, 3, 9};

// The ball that becomes the bomb lies amid the chests; failing that, it is one of its row.
constexpr int boxBombNum = 26;
constexpr int firstNumOfRow = 21;
constexpr int lastNumOfRow = 29;

std::optional<int> ReminderAfterBomb(int stageNum) {
  if (stageNum == 1) return 36;
  if (stageNum == 4 || stageNum == 5) return 6;
  return std::nullopt;
}

void HoldStage(const Lesson& lesson, TutorialStep step) {
  lesson.board.tutorialStep = step;
  lesson.game.SetGamePlayable(false);
  lesson.ui.SetActiveBlackFrame(true);
}

void PointAtBomb(const Lesson& lesson, const Ball& bomb) {
  lesson.ui.SetActiveBlackFrame(false);
  lesson.PointAt(bomb);
  lesson.view.ShowTutoFocusHandFrame();
}

// Reads the finger in place of the stroke input, so that nothing but the bomb can be touched.
Sequence AwaitTouch(Lesson lesson, Handle<Ball> bomb, TutorialStep step) {
  Well& well = lesson.well;
  bool isHeld = false;
  while (lesson.board.tutorialStep == step && IsAlive(bomb)) {
    // The start sequence, if it is still running, opens play without regard to the lesson.
    lesson.game.SetGamePlayable(false);
    lesson.PointAt(*bomb);
    const std::optional<Vec2> touch = well.TouchPoint();
    // The finger may also slide onto the bomb. Once held, the bomb stays held wherever the finger
    // goes, and lifting it anywhere moves the step on and so ends the loop.
    if (touch && !isHeld && well.BallAt(*touch) == bomb.Get()) {
      isHeld = true;
      well.bombs.SetBombArea(*bomb);
    }
    if (isHeld && touch) well.bombs.ShowBombArea();
    if (isHeld && !touch) lesson.board.AddTutorialStep();
    co_await Seconds(touchPollSeconds);
  }
  if (isHeld && bomb) well.bombs.DisableBombArea(*bomb);
}

void FireAndResume(const Lesson& lesson, const Handle<Ball>& bomb, TutorialStep lastStep) {
  Well& well = lesson.well;
  // A bomb already in bombList is left alone, so that it isn't entered and fired twice. The area
  // is set again because AwaitTouch may have disabled it.
  if (IsAlive(bomb) && !Contains(lesson.board.bombList, *bomb)) {
    lesson.board.bombList.push_back(bomb.Get());
    well.bombs.SetBombArea(*bomb);
    well.Start(well.bombs.BombPlay());
  }
  // Set outright, since AwaitTouch may have ended with the step advanced or, if the bomb died,
  // unchanged.
  lesson.board.tutorialStep = lastStep;
  lesson.view.Init();
  lesson.ui.SetActiveBlackFrame(false);
  well.scene.SetSelectBlack(false);
  lesson.game.AllowPlay();
}

Handle<Ball> MakeBoxBomb(const Lesson& lesson) {
  Ball* ball = lesson.FindBareBall(boxBombNum, boxBombNum);
  if (!ball) ball = lesson.FindBareBall(firstNumOfRow, lastNumOfRow);
  if (!ball) return {};
  AudioManager::GetInstance()->PlayBombBornSE();
  ball->ChangeBallType(BombType::BombL);
  lesson.well.effects.PlayBombEffect(ball->Pos(), BombType::BombS);
  return ball;
}

}  // namespace

Sequence PlayTutorialBomb(Lesson lesson, Handle<Ball> bomb, BombType size) {
  HoldStage(lesson, TutorialStep::NewBomb);
  co_await Seconds(0.5f);
  if (IsAlive(bomb)) {
    lesson.view.ShowTutoSmallObject(panelBySize[Index(size)]);
    lesson.view.ShowTextTutorialDesc();
    lesson.view.KeepDescriptionOff(bomb->Pos());
    PointAtBomb(lesson, *bomb);
    co_await Seconds(0.5f);
  }
  co_await AwaitTouch(lesson, bomb, TutorialStep::NewBomb);
  FireAndResume(lesson, bomb, TutorialStep::NewBombFired);
  if (const auto reminder = ReminderAfterBomb(lesson.board.stageNum)) {
    lesson.view.ShowTutoSmallObject(*reminder);
  }
}

Sequence PlayTutorialBox(Lesson lesson) {
  HoldStage(lesson, TutorialStep::BoxBomb);
  co_await Seconds(0.5f);
  const Handle<Ball> bomb = MakeBoxBomb(lesson);
  co_await Seconds(0.5f);
  if (IsAlive(bomb)) {
    PointAtBomb(lesson, *bomb);
    co_await Seconds(0.5f);
  }
  // Without a bomb this returns at once, and the stage simply starts.
  co_await AwaitTouch(lesson, bomb, TutorialStep::BoxBomb);
  FireAndResume(lesson, bomb, TutorialStep::BoxBombFired);
  lesson.board.isTutorialMission = false;
  lesson.game.start.ShowStartUI();
}

}  // namespace dw

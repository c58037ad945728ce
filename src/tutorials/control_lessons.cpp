/*
 * Plays four lessons on the controls of the play screen: the bomb item, the time limit, the shake
 * button and the mission panel. Each begins at its own step, waits a few seconds, shows what to
 * use and waits for the player, then clears isTutorialMission and shows the start banner. The
 * board's tutorialStep is the signal that the scripts wait on or move on themselves; the mission
 * lesson waits for a tap instead.
 */
#include "profile/player_info_manager.h"
#include "tutorials/scripts.h"

namespace dw {
namespace {

// These two index the table of places in focus_box.cpp: 6 is the spot at (135, -482.5), 7 the one
// at (-215, 575) with the TimeMode caption.
constexpr int bombItemFocus = 6;
constexpr int timeLimitFocus = 7;
constexpr int bombItemTargetNum = 26;
constexpr int shakePanel = 35;

Sequence AwaitFocusTap(Lesson lesson, int focus, float delay) {
  FocusBox& box = lesson.view.focusBox;
  box.ShowTutoFocusObject(focus);
  co_await Seconds(delay);
  box.objTutoboxButton.SetActive(true);
  // The step to wait for is worked out only now, after the delay. Were the step moved on before
  // that, the wait would be for one step too many.
  co_await lesson.Await(Next(lesson.board.tutorialStep));
  box.HideTutoFocusObject();
  lesson.ui.SetActiveBlackFrame(false);
}

// Keeps the hand on the piece until the step is done or the piece is gone.
Sequence PointUntilDone(Lesson lesson, Handle<Ball> ball, TutorialStep step) {
  while (lesson.board.tutorialStep == step && IsAlive(ball)) {
    lesson.PointAt(*ball);
    co_await Seconds(Lesson::pollSeconds);
  }
  // Also reached with a null or dead piece, so a missing target skips its step instead of stalling
  // the lesson. If the step has already moved on by one, this changes nothing.
  lesson.board.tutorialStep = Next(step);
  lesson.view.hand.HideTutorialHand();
}

// A player new to the stage leaves the lesson with a bomb item to use for real.
void GiveBombItem(const Lesson& lesson) {
  Wallet& wallet = PlayerInfoManager::GetInstance()->wallet;
  // With no bomb item the count becomes 1; a player who holds 2 keeps 2.
  if (lesson.game.IsNewStageClear() && wallet.ItemCount(ItemType::Bomb) == 0) {
    wallet.AddItemCount(ItemType::Bomb, 1);
  }
  lesson.well.items.ResetItemCountText();
}

}  // namespace

Sequence PlayTutorialItem(Lesson lesson) {
  lesson.Begin(TutorialStep::BombItemFocus);
  co_await Seconds(4);
  co_await AwaitFocusTap(lesson, bombItemFocus, 0);

  lesson.well.items.Select(ItemType::Bomb);
  lesson.game.AllowPlay();
  lesson.view.SetActiveTutorialFrame(true);
  Ball* target = lesson.FindBareBall(bombItemTargetNum, bombItemTargetNum);
  co_await PointUntilDone(lesson, target, TutorialStep::BombItemTarget);
  co_await Seconds(0.5f);
  // This waits only if the step is BombItemBlast, so that must be the one next to BombItemTarget,
  // where the call before leaves the step.
  co_await PointUntilDone(lesson, lesson.FindBomb(), TutorialStep::BombItemBlast);

  lesson.view.HideTutoObject();
  GiveBombItem(lesson);
  lesson.board.isTutorialMission = false;
  lesson.game.start.ShowStartUI();
}

Sequence PlayTutorialFocus(Lesson lesson) {
  lesson.Begin(TutorialStep::FocusShown);
  co_await Seconds(4);
  co_await AwaitFocusTap(lesson, timeLimitFocus, 2);
  lesson.board.isTutorialMission = false;
  lesson.game.start.ShowStartUI();
  co_await lesson.HandOver();
}

Sequence PlayTutorialForceButton(Lesson lesson) {
  lesson.Begin(TutorialStep::ShakeIntro);
  co_await Seconds(3.5f);
  lesson.ui.shake.SetActiveForceButton(true);
  lesson.ui.shake.MoveFrontDepthForceButton();
  lesson.view.ShowTutoObject(shakePanel);
  // The script makes this move itself once the button and the panel are up; ShakeDone has to come
  // from outside it.
  lesson.board.tutorialStep = TutorialStep::ShakeAwaited;
  co_await lesson.Await(TutorialStep::ShakeDone);

  lesson.ui.shake.MoveDefaultDepthForceButton();
  lesson.view.HideTutoObject();
  lesson.ui.SetActiveBlackFrame(false);
  lesson.board.isTutorialMission = false;
  lesson.game.AllowPlay();
  co_await Seconds(0.5f);
  lesson.game.start.ShowStartUI();
}

Sequence PlayTutorialMissionFocus(Lesson lesson) {
  lesson.Begin(TutorialStep::MissionShown);
  co_await Seconds(3);
  lesson.view.ShowTutoMissionInfoHand(lesson.board.stageNum);
  co_await Seconds(1);
  lesson.view.SetActiveTutorialFrame(true);
  co_await lesson.AwaitTap();

  lesson.ui.missionInfo.HideMissionInfoPopup();
  lesson.view.HideTutoMissionInfoHand();
  co_await Seconds(0.5f);
  lesson.board.isTutorialMission = false;
  lesson.board.isGameMode = true;
  lesson.game.AllowPlay();
  lesson.view.SetActiveTutorialFrame(false);
  lesson.ui.SetActiveBlackFrame(false);
  lesson.game.start.ShowStartUI();
}

}  // namespace dw

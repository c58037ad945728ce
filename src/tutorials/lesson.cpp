/*
 * Building blocks for lesson scripts: a script sets the step, shows something, polls the board
 * until taps or play have carried the step on, and then opens the stage to play. The waits are
 * coroutines that suspend between polls, and each call reads the shared board and view afresh.
 */
#include "tutorials/lesson.h"

namespace dw {

Lesson::Lesson(GameMaster& game)
    : game(game),
      well(game.well),
      board(game.board),
      ui(*UIManager::GetInstance()),
      view(ui.tutorial) {}

void Lesson::Begin(TutorialStep step) const {
  board.isTutorialMission = true;
  board.tutorialStep = step;
}

// Compares by order, not equality, so a step that has already been reached or passed ends the wait
// at once. This relies on the steps being declared in the order in which they are played.
Sequence Lesson::Await(TutorialStep step, float interval) const {
  while (board.tutorialStep < step) co_await Seconds(interval);
}

Sequence Lesson::AwaitTap(float interval) const {
  view.SetActiveFrameButton(true);
  while (game.lessons.IsActiveTutoFrameButton()) co_await Seconds(interval);
}

Sequence Lesson::HandOver() const {
  const bool isTimed = board.limitType == LimitType::Time;
  if (isTimed) co_await Seconds(1);
  game.AllowPlay();
  if (isTimed && Lessons::StartsClock(board.stageNum)) game.counters.StartTimeCounter();
}

Sequence Lesson::Remind(int panel, float delay) const {
  co_await Seconds(delay);
  // A quick player may have made a bomb meanwhile, and its lesson has the frame.
  if (board.tutorialStep != TutorialStep::NewBomb) view.ShowTutoSmallObject(panel);
}

Ball* Lesson::FindBall(const std::function<bool(const Ball&)>& isWanted) const {
  for (Ball* ball : board.ballList) {
    if (!ball->IsDead() && isWanted(*ball)) return ball;
  }
  return nullptr;
}

Ball* Lesson::FindBareBall(int firstNum, int lastNum) const {
  return FindBall([&](const Ball& ball) {
    return ball.IsBareColorBall() && ball.BallNum() >= firstNum && ball.BallNum() <= lastNum;
  });
}

Ball* Lesson::FindBomb() const {
  return FindBall([](const Ball& ball) { return ball.BallType() == BallType::Bomb; });
}

void Lesson::PointAt(const Ball& ball) const {
  const Vec2 at = UIManager::ChangeUIVector(ball.Pos());
  // A tapping hand is only moved, since playing the tap again would restart its swing on each
  // call.
  if (view.hand.IsTapping()) {
    view.hand.SetPositionTutorialHandClick(at);
  } else {
    view.hand.PlayTutorialHandClick(at);
  }
}

}  // namespace dw

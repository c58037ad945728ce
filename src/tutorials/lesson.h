#pragma once

#include <functional>

#include "hud/ui_manager.h"
#include "rules/game_master.h"
#include "tutorials/tutorial_view.h"

namespace dw {

// What every lesson works with, and the moves that lessons share. A script takes it by value.
struct Lesson {
  static constexpr float pollSeconds = 0.1f;

  explicit Lesson(GameMaster& game);

  // Takes charge of the stage at this step.
  void Begin(TutorialStep step) const;
  Sequence Await(TutorialStep step, float interval = pollSeconds) const;
  // Shows the frame button and waits for its tap.
  Sequence AwaitTap(float interval = pollSeconds) const;
  // Makes the stage playable; on a timed stage, once the "ready" banner has had its second.
  Sequence HandOver() const;
  // Shows a small panel after a wait.
  Sequence Remind(int panel, float delay) const;

  Ball* FindBall(const std::function<bool(const Ball&)>& isWanted) const;
  // The first live colour ball without a cover whose number lies in the range.
  Ball* FindBareBall(int firstNum, int lastNum) const;
  Ball* FindBomb() const;
  // Has the hand tap the piece, or follow it if it is tapping already.
  void PointAt(const Ball& ball) const;

  GameMaster& game;
  Well& well;
  BoardState& board;
  UIManager& ui;
  TutorialView& view;
};

inline bool IsAlive(const Handle<Ball>& ball) { return ball && !ball->IsDead(); }

}  // namespace dw

#pragma once

#include "board/board_state.h"

namespace dw {

class Control;
class GameMaster;
class HeadlessGame;
class UIManager;

// Plays the stage that is running, like an attentive person: by touches alone, knowing only what is
// on the screen, and without items or continues.
class Bot {
 public:
  enum class Deed { Nothing, Chain, Bomb, Shake };

  explicit Bot(HeadlessGame& game);

  // Does the next thing that the screen calls for, or lets a moment pass.
  Deed Act();

  // Touches the pieces in order, following them if they move, and lifts the finger.
  void Draw(const BallList& pieces, float secondsPerPiece = 0);
  // Until nothing bursts or rolls any more, for a few seconds at most.
  void WaitForCalm();

 private:
  bool TapIfShown(const Control& button);
  bool TapLessonButton();
  Deed FollowHand();
  Deed FollowLesson();
  Deed Move();
  Deed Play(const BallList& pieces, float secondsPerPiece);
  Deed ShakeWhenDue(bool isTimed);
  bool IsFreePlay() const;
  bool IsCalm() const;

  HeadlessGame& game;
  GameMaster& master;
  UIManager& ui;
  int shakesInVain = 0;
  double idleSince = 0;  // When it last had a move.
};

}  // namespace dw

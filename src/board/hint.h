#pragma once

#include "board/board_state.h"
#include "platform/sequence.h"

namespace dw {

class Well;

// Helps a player who has stopped: lights the group that best serves the open goals, or the shake
// button when there is none, and ends an all-clear stage that can go no further.
class Hint {
 public:
  explicit Hint(Well& well) : well(well) {}

  // One second of the idle countdown; it stands still in lessons and while pieces are clearing.
  void Tick();
  // Puts the countdown back, two seconds further if `isLong`, and hides every glow.
  void ResetFindMatchWaitTime(bool isLong);
  // A finger is on a piece.
  void HoldOff();

  bool IsNotAbleToConnect() const;
  bool IsEndAllClearMission() const;

 private:
  Sequence PlayFindNotAbleConnect();
  void PlayAutoFindMatchBall();
  Sequence FindAllClearGroup();
  Sequence FindBestGroup();
  Sequence FindAnyGroup();
  bool ShowBombGoalGroup();

  // Fills recommandList with the ball's group and answers how many of it count.
  int Search(Ball& ball);
  bool ShowIfLinkable(Ball& ball);
  void ShowGroup();
  bool AbortIfTouched();
  void OfferShakeIfStuck();
  bool IsDrained() const;
  bool IsHopeless() const;
  void GiveUp();

  Well& well;
};

}  // namespace dw

#pragma once

#include "board/board_state.h"

namespace dw {

class Well;

// Reads the finger once per physics step: grows, unwinds and releases the stroke, or hands the
// touch to the bombs or to the selected item.
class Stroke {
 public:
  explicit Stroke(Well& well) : well(well) {}

  void Init();
  void CheckTouchInput();
  // Ends the stroke without resolving it.
  void UnMarkAll();
  // Ends the touch in progress, if there is one: nothing is resolved and no bomb goes off.
  void Abandon();

  // Whether `next` may follow the last ball of `stroke`, were it near enough.
  static bool MayFollow(const BallList& stroke, const Ball& next);

 private:
  // Physics steps between two refreshes of the glowing group under a resting finger.
  static constexpr int regroupSteps = 20;

  void DropLostBalls();
  // These four answer false for a refused touch, which ends the step's handling.
  bool Touch(Ball& ball);
  bool Act(Ball& ball);
  bool Begin(Ball& ball);
  bool Extend(Ball& ball);
  void Append(Ball& ball);
  void StepBack(const Ball& touched);
  void Hold();
  void Release();

  void MarkBall(Ball& ball);
  void FocusBall(Ball& ball);
  void UnMarkBall(Ball& ball);
  void UnFocusAllCheckedBall();
  void UnFocusBall(Ball& ball);
  void HideStrokeDisplays();
  void ShowLinkGauge(int count);
  void HideAllUnCheckedGlowBall();
  void DisableCheckCol(BallType keptColor);
  void EnableCheckCol();

  // The boss and the blocks that the stroke would hit glow while it is drawn.
  void RefreshPreviews();
  void CheckAllAttackBoss();
  void CheckAttackBoss(const Ball& ball);
  void CancelAttackBoss();
  void CheckAllAttackRock();
  void CheckAttackRock(const Ball& ball);
  void CancelAttackRock();

  Well& well;
  int findMatchDelay = regroupSteps;
};

}  // namespace dw

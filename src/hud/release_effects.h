#pragma once

#include "board/ports.h"
#include "data/object_pool.h"

namespace dw {

class GoalBar;
class GoalSlot;
class ReleaseEffect;
struct Flight;

// Decides whether a picture flies from a piece, and where to: the goal slot that counts it, another
// piece, or off the screen. The stars only follow the counts; they never change one.
class ReleaseEffects : public Node {
 public:
  ReleaseEffects(Node& parent, GoalBar& goals);

  void ShowReleaseEffect(Ball& ball, const Release& release);
  // From a point of the well: an opened colour lock, or a long link (`Over`).
  void ShowReleaseEffect(BallType type, Vec2 ballPos, bool isGoToLeft);
  // From a new bomb to the slot of its size, or with `End` from a beaten boss to the boss slot.
  void ShowGoalChangeEffect(Ball& ball, BombType bombType);
  void ShowGetCoinEffect(Vec2 pos);
  // Ends every flight without a report.
  void ClearAllReleaseEffect();

  ObjectPool<ReleaseEffect>& starPool;

 private:
  void ReleaseColorBall(Ball& ball, bool isGoToLeft);
  void ReleaseObstacle(Ball& ball, const Release& release);
  void ReleaseBomb(Ball& ball, const Release& release);
  void ReleaseSpread(Ball& ball, Ball& target);
  // The colour's own slot, unless one slot stands for all colours.
  GoalSlot& ColorSlot(BallType color) const;
  // `End` stands for the boss slot.
  GoalSlot& BombSlot(BombType bombType) const;
  Vec2 SlotPosition(const GoalSlot& slot) const;
  Vec2 SideExit(bool isGoToLeft) const;
  // Nothing flies while every star is in use.
  void Launch(const Flight& flight);
  static void OnFinishedReleaseEffect(const Flight& flight);

  GoalBar& goals;
};

}  // namespace dw

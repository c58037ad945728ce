#pragma once

#include <initializer_list>

#include "board/ball.h"
#include "board/board_state.h"

namespace dw {

class Well;

// Picks the group to hint at from those offered one by one. The first group that serves the most
// important open goal is taken; after it, only a larger one that serves it too.
class HintChoice {
 public:
  explicit HintChoice(const Well& well) : well(well) {}

  // Whether the ball is of an unneeded colour when a needed one has been found.
  bool IsOutranked(const Ball& ball) const;
  // False when the group was dropped unseen, for not serving the goal that the choice serves.
  bool Consider(Ball& ball, const BallList& group);
  // A ball of the best group so far, if it is still in the well.
  Ball* MatchKeyBall() const { return matchKeyBall.Get(); }

 private:
  // The families of goal, most important first.
  enum class Need { Color, Cover, Saucer, Block, None };

  Need MostImportant() const;
  bool Serves(Need need, const Ball& ball, const BallList& group) const;
  bool IsWantedSaucer(const Ball& ball) const;
  bool IsAnyOpen(std::initializer_list<GoalType> goals) const;

  const Well& well;
  Handle<Ball> matchKeyBall;
  int findBallsCountTemp = 0;  // The balls of that group that count.
  Need served = Need::None;
};

}  // namespace dw

#pragma once

#include "board/board_state.h"

namespace dw {

class Well;

// Finds the pieces that belong together, by flood fills over the pile as it lies now.
class MatchFinder {
 public:
  explicit MatchFinder(Well& well) : well(well) {}

  // Fills recommandList with the group of the ball. Balls of the stroke never join it.
  void FindMatchBalls(Ball& ball, bool isGlowImmediately);
  // Whether the ball's group is still as large as recommandList.
  bool IsMatchedBalls(Ball& ball) const;
  // Whether a block lies within reach of the ball.
  bool IsAttackRock(const Ball& ball) const;

 private:
  void StartFindMatchBalls(Ball& ball, BallList& group) const;
  bool Joins(const Ball& member, const Ball& neighbour) const;

  Well& well;
};

// The colour that a colour ball or saucer answers to; End for any other piece.
BallType MatchColor(const Ball& ball);
// Whether a stroke that is not empty began in this colour.
bool BeganIn(const BallList& stroke, BallType color);

// The points of the ball at this place of a chain, from 1, and of a whole chain.
int GetBallScore(int matchIndex);
int GetBallsScore(int matchBallCount);

}  // namespace dw

#pragma once

#include <vector>

#include "board/board_state.h"
#include "platform/geometry.h"

namespace dw {

// Watches the pieces of a lesson that accepts only one kind of stroke. Should they come to rest
// where that stroke can't be drawn, nothing would ever move them again.
class DeadEndWatch {
 public:
  // Call this at intervals: the pieces are at rest when they lie as they did the time before.
  bool IsDeadEnd(TutorialStep step, const BallList& pieces);

 private:
  std::vector<Vec2> lastPositions;
};

// A stroke over some of the pieces that the step accepts; empty if there is none.
BallList FindAcceptedStroke(TutorialStep step, const BallList& pieces);

}  // namespace dw

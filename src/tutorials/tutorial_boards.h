#pragma once

#include "platform/sequence.h"

// Rows of pieces, laid across the top of an empty well, one piece in each frame.
namespace dw {

class Well;

inline constexpr float tutorialRowHeight = 4;

// Yellow balls.
Sequence CreateTutorialBalls(Well& well, int count);
// Yellow balls and, to their right, a weak saucer.
Sequence CreateTutorialUFONBalls(Well& well, int count);
// Three yellow and three blue balls with a wildcard (step 0) or a white ball (step 1) between them.
Sequence CreateItemTutorialBalls(Well& well, int step);

}  // namespace dw

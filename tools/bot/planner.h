#pragma once

#include "board/board_state.h"

namespace dw {

class Well;

// The live pieces that a player can see and reach.
BallList PiecesInView(const Well& well);

// The pieces to touch next: a stroke, or a single bomb. Empty when there is no move. A player who
// `isHurried` moves while the pile still shifts, and so keeps to the pieces that lie still.
BallList PlanMove(const Well& well, bool isHurried);

// The stroke that a lesson asks for: over the glowing pieces if any glow, and through all it can.
BallList PlanLessonStroke(const Well& well);

}  // namespace dw

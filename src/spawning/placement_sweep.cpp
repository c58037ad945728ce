/*
 * Walks the ball list and turns suitable balls into pieces of a kind until its count runs out.
 * Spaced sweeps come first, and their distance count carries over from one sweep to the next. The
 * remaining phases ignore the spacing, and the kind's own callbacks decide which balls they
 * accept.
 */
#include "spawning/placement_sweep.h"

#include <algorithm>

#include "board/ball.h"
#include "board/board_state.h"

namespace dw {

PlacementSweep::PlacementSweep(BoardState& board, int gapEnd)
    : board(board), firstGap(board.rand.Next(3, gapEnd)), spacing(board.rand.Next(3, 10)) {
  // The spacing is drawn from 3 to 9, and a 7 becomes 4, so 4 comes up twice as often as the
  // others.
  if (spacing == 7) spacing = 4;
}

bool PlacementSweep::IsEligible(const Ball& ball) {
  return !ball.IsDead() && ball.IsBareColorBall();
}

void PlacementSweep::Place(Kind kind) {
  PlaceSpaced({&kind});
  PlaceRest(kind);
}

void PlacementSweep::PlaceSpaced(std::initializer_list<Kind*> kinds) {
  // The limit on sweeps ends the loop even when no ball suits and the counts never fall.
  for (int sweep = 0;; ++sweep) {
    const auto goesOn = [=](Kind* kind) { return kind->count > 0 && sweep < kind->spacedSweeps; };
    if (!std::ranges::all_of(kinds, goesOn)) return;
    Sweep(kinds, Phase::Spaced, sweep == 0 ? firstGap : 0);
  }
}

void PlacementSweep::PlaceRest(Kind& kind, int start) {
  Sweep({&kind}, Phase::Unspaced, start);
  Sweep({&kind}, Phase::Anywhere, 0);
}

void PlacementSweep::Sweep(std::initializer_list<Kind*> kinds, Phase phase, int start) {
  // By index, since a conversion may add to the list.
  for (std::size_t position = start; position < board.ballList.size(); ++position) {
    Ball& ball = *board.ballList[position];
    if (!IsEligible(ball)) continue;
    for (Kind* kind : kinds) {
      // A ball takes one piece at most; if a kind does not place one, the next kind may try the
      // same ball.
      if (Visit(*kind, ball, phase)) break;
    }
  }
}

// Answers whether a piece was placed.
bool PlacementSweep::Visit(Kind& kind, Ball& ball, Phase phase) const {
  if (kind.count <= 0 || !kind.counts(ball, phase)) return false;
  // With a spacing of 3 and a distance of 0, four counted balls are passed over and the fifth is
  // tried.
  if (phase == Phase::Spaced && kind.distance <= spacing) {
    ++kind.distance;
    return false;
  }
  // After a refusal the count and distance stay as they are, so the next counted ball is tried at
  // once.
  if (!kind.convert(ball, phase)) return false;
  --kind.count;
  if (phase == Phase::Spaced) kind.distance = 0;
  return true;
}

}  // namespace dw

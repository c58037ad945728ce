/*
 * Lays rows of pieces for lessons, all at one height. Each row is a coroutine that adds a piece,
 * waits a frame and goes on, so a caller has to await it before it counts on the whole row. The
 * pieces join the board's ball list in the order in which they are laid.
 */
#include "tutorials/tutorial_boards.h"

#include "board/well.h"

namespace dw {
namespace {

constexpr float spacing = 0.7f;
constexpr int saucerHp = 3;
constexpr std::array itemRow{-2.4f, -1.7f, -1.0f, 0.0f, 1.0f, 1.7f, 2.4f};

void Lay(Well& well, BallType type, float x) {
  Ball* ball =
      type == BallType::Link ? well.spawner.CreateLinkBall() : well.spawner.CreateTypeBall(type);
  if (!ball) return;
  ball->MoveTo({x, tutorialRowHeight});
  well.board.ballList.push_back(ball);
}

// The x of a place in a centred row of `length` pieces.
float PlaceInRow(int place, int length) { return spacing * static_cast<float>(place - length / 2); }

// The row may be longer than the count, which keeps places free on the right. Four balls in a row
// of five lie from -1.4 to 0.7, and the saucer takes 1.4.
Sequence LayYellowBalls(Well& well, int count, int rowLength) {
  for (int place = 0; place < count; ++place) {
    Lay(well, BallType::Yellow, PlaceInRow(place, rowLength));
    co_await NextFrame();
  }
}

}  // namespace

Sequence CreateTutorialBalls(Well& well, int count) { return LayYellowBalls(well, count, count); }

Sequence CreateTutorialUFONBalls(Well& well, int count) {
  co_await LayYellowBalls(well, count, count + 1);
  well.specials.ufoHpMaxs[0] = saucerHp;
  if (Ball* saucer = well.specials.CreateUFOBall(0)) {
    saucer->MoveTo({PlaceInRow(count, count + 1), tutorialRowHeight});
  }
}

Sequence CreateItemTutorialBalls(Well& well, int step) {
  // Other steps lay nothing and end at once.
  if (step != 0 && step != 1) co_return;
  const BallType middle = step == 0 ? BallType::Link : BallType::White;
  for (float x : itemRow) {
    Lay(well, x < 0 ? BallType::Yellow : x > 0 ? BallType::Blue : middle, x);
    co_await NextFrame();
  }
}

}  // namespace dw

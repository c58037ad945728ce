/*
 * Works out which pieces a blast of one size would take. InitBomb fixes the centre and empties the
 * list, and Track then fills and trims it as pieces move. Deactivate freezes the list for the
 * blast, and ClearBallList ends the placement.
 */
#include "board/bomb.h"

#include <cmath>

#include "board/ball.h"

namespace dw {

bool Bomb::Reaches(BombType size, Vec2 centre, const Ball& ball) {
  switch (size) {
    case BombType::BombS: return ball.Overlaps(centre, smallRadius);
    case BombType::BombL: return ball.Overlaps(centre, largeRadius);
    case BombType::BombM: {
      const Vec2 offset = ball.Pos() - centre;
      // The distance to the nearer arm of the cross. With radius 0.3 the limit is 0.15 + 0.3 =
      // 0.45, so a ball at (2, 0.4) is caught and one at (2, 0.5) is not.
      const float offAxis = std::min(std::abs(offset.x), std::abs(offset.y));
      return ball.Overlaps(centre, wholeRadius) && offAxis <= crossHalfWidth + ball.Radius();
    }
    default: return ball.Overlaps(centre, wholeRadius);
  }
}

void Bomb::InitBomb(Ball& bomb) {
  bombAreaBalls.clear();
  syncBomb = &bomb;
  centre = bomb.Pos();
  isActive = true;
  isShowBombArea = false;
}

void Bomb::Track(const BoardState& board) {
  if (!isActive) return;
  std::erase_if(bombAreaBalls, [&](Ball* ball) {
    // The boss may have been added by AddBombArea from beyond the shape, so distance must not
    // remove it.
    const bool hasLeft = ball != board.bossBall && !Reaches(size, centre, *ball);
    if (hasLeft) ball->HideBombArea();
    return hasLeft;
  });
  board.ForEachPiece([&](Ball& ball) {
    if (ball.IsDead() || !Reaches(size, centre, ball) || Contains(bombAreaBalls, ball)) return;
    bombAreaBalls.push_back(&ball);
  });
}

void Bomb::ClearBallList() {
  HideBombArea();
  bombAreaBalls.clear();
  isActive = false;
}

void Bomb::Forget(const Ball& ball) {
  Remove(bombAreaBalls, ball);
  if (syncBomb == &ball) syncBomb = nullptr;
}

void Bomb::ShowBombArea() {
  // An empty area does not count as shown, so a later call can try again once Track has found
  // something.
  isShowBombArea = GetBombAreaBallsCount() > 0;
  for (Ball* ball : bombAreaBalls) ball->ShowBombArea();
}

void Bomb::HideBombArea() {
  for (Ball* ball : bombAreaBalls) ball->HideBombArea();
  isShowBombArea = false;
}

void Bomb::AddBombArea(Ball& ball) {
  if (!Contains(bombAreaBalls, ball)) bombAreaBalls.push_back(&ball);
  ball.ShowBombArea();
}

}  // namespace dw

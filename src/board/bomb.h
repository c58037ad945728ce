#pragma once

#include "board/board_state.h"
#include "platform/geometry.h"

namespace dw {

// The blast area of one bomb size. While it is placed it tracks the live pieces inside it.
class Bomb {
 public:
  // The shapes, in world units. A piece is caught when its body overlaps them.
  static constexpr float smallRadius = 1.0f;
  static constexpr float crossHalfWidth = 0.15f;
  static constexpr float largeRadius = 1.9f;
  static constexpr float wholeRadius = 9.0f;  // From any corner of the view to the opposite one.

  explicit Bomb(BombType size) : size(size) {}

  static bool Reaches(BombType size, Vec2 centre, const Ball& ball);

  // Places the area on the bomb; it stays there, even if the bomb rolls on.
  void InitBomb(Ball& bomb);
  // Once per physics step: lists the pieces that came in and drops those that left.
  void Track(const BoardState& board);
  void Deactivate() { isActive = false; }
  void ClearBallList();
  void Forget(const Ball& ball);

  void ShowBombArea();
  void HideBombArea();
  // Shows a piece as reached wherever it lies.
  void AddBombArea(Ball& ball);

  bool IsShowBombArea() const { return isShowBombArea; }
  const BallList& GetBombAreaBalls() const { return bombAreaBalls; }
  int GetBombAreaBallsCount() const { return static_cast<int>(bombAreaBalls.size()); }
  Ball* GetSyncBall() const { return syncBomb; }

 private:
  BombType size;
  Vec2 centre;
  BallList bombAreaBalls;
  Ball* syncBomb = nullptr;
  bool isActive = false;
  bool isShowBombArea = false;
};

}  // namespace dw

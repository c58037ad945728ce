#pragma once

#include "platform/geometry.h"

namespace dw {

class Ball;
class Well;

// Lays the things that stand still on the well's three-by-three grid, whose cells are numbered 1
// to 9 from the top left: fixed walls, gold-key boxes and breakable walls.
class Fixtures {
 public:
  static constexpr int cellCount = 9;

  explicit Fixtures(Well& well) : well(well) {}

  static Vec2 CellPosition(int cell);

  // `index` has seven digits: a filler, the cells of three walls (0 for none), then their looks.
  void CreateWall(int index);
  void CreateGoldKeyBlock();
  // Each wall hides the key box in its cell until it breaks.
  void CreateBreakWall();

  // The live key box of a cell, hidden or not.
  Ball* FindGoldKeyBox(int cell) const;

 private:
  Well& well;
};

}  // namespace dw

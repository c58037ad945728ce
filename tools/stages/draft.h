#pragma once

#include <span>
#include <vector>

#include "data/stage_info.h"
#include "platform/random.h"

namespace dw {

// A mission step while one ingredient is being added to it. An ingredient draws the same random
// numbers at every size, so that the tuner can scale a stage without changing its character.
struct Draft {
  StageInfo& info;
  Random rand;
  float size;   // 1 asks for about twenty moves' worth of this ingredient
  bool isGoal;  // or only in the way
  int room;     // the most balls that it may turn into something else
  std::vector<int>& freeCells;

  bool IsTimed() const { return info.limitType == LimitType::Time; }
  bool Chance(int percent) { return rand.Next(100) < percent; }
  // Both ends included.
  int Between(int low, int high) { return rand.Next(low, high + 1); }

  // `amount` times the size, rounded and kept within the bounds.
  int Scaled(float amount, int low, int high) const;
  // The same for a goal that grows with the length of the links, and so with fewer colours.
  int ScaledByFlow(float amount, int low, int high) const {
    return Scaled(amount * Flow(), low, high);
  }
  // How much more a move clears than it would among five colours.
  float Flow() const;
  int ColorCount() const;

  // Up to `count` of the colours that fall, in random order.
  std::vector<int> Colors(int count = DataMaster::colorCount);
  // Deals `total` pieces to the entries `colors` of `counts`, in turn.
  static void Deal(std::span<int> counts, const std::vector<int>& colors, int total);
  // `total` blocks whose mean hit points are `strength`, from 0 to 2.
  static LevelCounts Levels(int total, float strength);

  // Gives a kind of piece a shape: a floor, two pillars, a diagonal...
  void Shape(SectorKind kind);
  // A shape for pieces that must stay within easy reach.
  void HighShape(SectorKind kind);
  // Takes one of these patterns of grid cells, if one is still free.
  std::vector<int> TakeCells(std::vector<std::vector<int>> patterns);
};

}  // namespace dw

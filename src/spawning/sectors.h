#pragma once

#include <array>
#include <bitset>

#include "data/stage_info.h"
#include "platform/geometry.h"

namespace dw {

// Where the opening may put each kind of piece. The well is cut into nine overlapping sectors,
// read like a page from the top left.
class Sectors {
 public:
  static constexpr int count = 9;
  using Flags = std::bitset<count>;

  // Takes the masks of a step. A mask of fewer than nine digits leaves its kind as it was.
  void Read(const StageInfo& stage);

  bool IsInConvertibleSector(SectorKind kind, int ballNum) const {
    return IsInConvertibleSector(ballNum, convertibleSectors[Index(kind)]);
  }

  // By the order of spawning: a fresh well numbers its balls from 2, seven to a row, bottom first.
  static bool IsInConvertibleSector(int ballNum, Flags sector);
  // By the place where a piece lies.
  static bool IsInConvertibleSector(Vec2 position, Flags sector);

 private:
  std::array<Flags, Index(SectorKind::End)> convertibleSectors;
};

}  // namespace dw

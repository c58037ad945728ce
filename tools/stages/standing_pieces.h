#pragma once

#include <string_view>
#include <vector>

#include "spawning/reaper_code.h"

namespace dw {

std::vector<ReaperCode> ReadReapers(const StageInfo& info);

// The walls, key boxes and reapers of a stage. They do not move, so they must not stand on one
// another, nor where a drop could come to rest against them for good.
class StandingPieces {
 public:
  // Lays those of the next step, and answers what is wrong with that.
  std::vector<std::string_view> Add(const StageInfo& info);

 private:
  struct Piece {
    Vec2 position;
    bool isPermanent;
  };

  void AddOnCell(int cell, bool isPermanent);
  void Add(Piece piece);
  bool CanTrapDrop() const;

  std::vector<Piece> pieces;
  std::vector<std::string_view> faults;
};

}  // namespace dw

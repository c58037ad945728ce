#pragma once

#include <vector>

#include "platform/sequence.h"
#include "spawning/sectors.h"

namespace dw {

class Well;

// Fills the well at the start of a mission step and spreads the step's obstacles over it.
class Opening {
 public:
  explicit Opening(Well& well) : well(well) {}

  // Reads the sector masks, then runs for about three seconds; nobody needs to wait for it.
  Sequence CreateBalls();

 private:
  void TopUp(const std::vector<BallType>& colors);

  Well& well;
  Sectors sectors;
};

}  // namespace dw

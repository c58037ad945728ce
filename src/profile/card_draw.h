#pragma once

#include "data/data_master.h"

namespace dw {

class Collection;
class Random;

// What a star box holds: a card, and the item given instead when the card is already owned.
struct CardDraw {
  int card = 0;
  int itemCode = 0;  // 0 to 3, the rarest first.

  static CardDraw Draw(const Collection& owned, Random& random);
  ItemType Item() const;
};

}  // namespace dw

#pragma once

#include <array>

#include "data/data_master.h"

namespace dw {

// One step of the ladder of video rewards: gold, or else one item.
struct LadderStep {
  int gold = 0;
  ItemType item = ItemType::End;

  constexpr bool IsGold() const { return item == ItemType::End; }
  // Among the reward pictures, where gold comes before the items.
  constexpr int PictureIndex() const { return IsGold() ? 0 : 1 + Index(item); }
};

inline constexpr std::array<LadderStep, 9> videoLadder{{
    {.gold = 50},
    {.gold = 50},
    {.item = ItemType::Hammer},
    {.gold = 100},
    {.gold = 100},
    {.item = ItemType::Rainbow},
    {.gold = 200},
    {.item = ItemType::Pallette},
    {.gold = 350},
}};

}  // namespace dw

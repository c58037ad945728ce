#pragma once

#include <string>

#include "data/stage_info.h"
#include "platform/geometry.h"

namespace dw {

// What a reaper's type number says: five digits, 1 for each colour that it locks, then a digit for
// its place in two rows of five.
struct ReaperCode {
  PerColor<bool> isMarked{};
  Vec2 position;

  // A number too short to give the locks, or negative, leaves them, or the place, as they were.
  void Read(int type) {
    const std::string digits = std::to_string(type);
    if (digits.size() >= isMarked.size()) {
      for (std::size_t color = 0; color < isMarked.size(); ++color) {
        isMarked[color] = digits[color] == '1';
      }
    }
    if (type % 10 < 0) return;
    const int place = (type % 10 + 9) % 10;  // The digit 0 is the tenth place.
    position = {static_cast<float>(place % 5 - 2), place < 5 ? -0.5f : -2.25f};
  }
};

}  // namespace dw

#pragma once

#include <algorithm>
#include <array>

namespace dw {

// The stages that are announced as hard, and tuned to be.
inline constexpr std::array hardStages = {25,  41,  59,  69,  91,  100, 120, 128, 156, 177, 195,
                                          216, 219, 235, 248, 258, 281, 300, 319, 335, 347};

constexpr bool IsHardStage(int stage) { return std::ranges::binary_search(hardStages, stage); }

}  // namespace dw

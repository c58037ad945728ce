#pragma once

#include <string>
#include <vector>

#include "stages/stage.h"

namespace dw {

inline constexpr int minTurnLimit = 10;
inline constexpr int maxTurnLimit = 40;
inline constexpr int timeLimit = 60;

// What would make a stage unwinnable, or more than the well and the screen can hold: one sentence
// for each fault.
std::vector<std::string> FindBoardFaults(const Stage& stage);
// The same, and what is wrong with its limit and score bar.
std::vector<std::string> FindFaults(const Stage& stage);

}  // namespace dw

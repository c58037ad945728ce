#pragma once

#include <vector>

#include "data/data_master.h"

// The lessons point at particular balls, so their stages do not leave everything to chance.
namespace dw::FixedBoard {

inline constexpr int firstLinkStage = 1;
inline constexpr int chestStage = 3;
inline constexpr int saucerStage = 16;
inline constexpr int itemStage = 22;
inline constexpr int webStage = 23;
inline constexpr int jailStage = 42;

// The colours of the stage's balls in the order of spawning; empty when they are drawn.
std::vector<BallType> GetTutorialBallList(int stageNum);

}  // namespace dw::FixedBoard

#pragma once

#include "data/data_master.h"
#include "platform/sprite.h"

namespace dw {

struct StageInfo;

// Among the colours of the Star goal, the one that stands for clearing all five.
inline constexpr int allColorsIndex = DataMaster::colorCount;

// The icon of a goal. `index` picks the colour (Star, ColorBox) or the bomb size (Special).
const Sprite& GoalIcon(GoalType goal, int index = 0);

// '1' for a water boss, '2' for an ice boss, 'A' to 'C' for a shield, else '0'.
char BossIconCode(const StageInfo& stage);
const Sprite& BossIcon(char code);
const Sprite& LongLinkIcon(int chainLength);

}  // namespace dw

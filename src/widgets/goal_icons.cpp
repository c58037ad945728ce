/*
 * Maps goals, boss traits and chain lengths to their pictures. A boss takes two steps, from stage
 * to code and from code to picture, so a caller can also keep or pass on the bare code.
 */
#include "widgets/goal_icons.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/stage_info.h"
#include "sprites/goal_icons.h"

namespace dw {

using namespace ResourceManager;

// `index` is not checked, so it must fit the goal's own picture table; only Star also accepts
// allColorsIndex. Goals without a case get the all-colours icon.
const Sprite& GoalIcon(GoalType goal, int index) {
  switch (goal) {
    case GoalType::Star:
      return index == allColorsIndex ? allColorsIconSprite : ballReleaseSprites[index];
    case GoalType::Special: return ufoHitBallSprites[index];
    case GoalType::ColorBox: return colorBoxIconSprites[index];
    case GoalType::Boss: return goalInfoBossIconSprites[0];
    case GoalType::Rock: return rockIconSprite;
    case GoalType::Bat: return batIconSprite;
    case GoalType::Ghost: return ghostSprite;
    case GoalType::Jelly: return ballCoverA;
    case GoalType::Frog: return ballFrogIcon;
    case GoalType::Ice: return iceIconSprite;
    case GoalType::SpiderWeb: return webSprite;
    case GoalType::Jail: return ballLockIconSprite;
    case GoalType::Reaper: return reaperIconSprites[0];
    case GoalType::TimeBomb: return timeBombIconSprite;
    case GoalType::Drop: return seedBallIcon;
    case GoalType::UFO: return ballUFOCompSprite;
    case GoalType::Over: return overIconSprite;
    case GoalType::GoldKey: return keyBoxIconSprite;
    default: return allColorsIconSprite;
  }
}

char BossIconCode(const StageInfo& stage) {
  // The boss type wins over a shield, which shows only when the type is neither B nor C.
  if (stage.bossType == 'B') return '1';
  if (stage.bossType == 'C') return '2';
  const char shield = stage.bossSpecialType;
  return shield >= 'A' && shield <= 'C' ? shield : '0';
}

const Sprite& BossIcon(char code) {
  // The place in this string is the place in the sprite table, so both must keep one order: 'B'
  // gives 4, an unknown code 0.
  const std::size_t index = std::string_view("012ABC").find(code);
  return goalInfoBossIconSprites[index == std::string_view::npos ? 0 : index];
}

const Sprite& LongLinkIcon(int chainLength) {
  constexpr std::array lengths{4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 20, 25, 30};
  // A length of 20 finds picture 12; one not listed, such as 16, falls back to the picture for 4.
  const auto found = std::ranges::find(lengths, chainLength);
  return overGoalSprite[found == lengths.end() ? 0 : found - lengths.begin()];
}

}  // namespace dw

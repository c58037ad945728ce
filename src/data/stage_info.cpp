/*
 * Works out from the numeric fields of a record which kinds of goal it sets. DeriveGoalTypes
 * checks one condition for each listed kind, using the helpers for arrays, and collects those that
 * hold; it leaves `goalTypes` in the record alone, so storing the result is up to the caller.
 */
#include "data/stage_info.h"

#include <algorithm>
#include <span>
#include <utility>

namespace dw {
namespace {

// Looks for a nonzero entry instead of summing, so 1 and -1 do not cancel out.
bool Any(std::span<const int> values) {
  return std::ranges::any_of(values, [](int value) { return value != 0; });
}

bool Any(const PerColor<LevelCounts>& counts) {
  return std::ranges::any_of(counts, [](const LevelCounts& levels) { return Any(levels); });
}

bool AnyInFirstGroup(const GroupCounts& counts) {
  return Any(std::span(counts).first(DataMaster::colorCount));
}

}  // namespace

GoalSet DeriveGoalTypes(const StageInfo& info) {
  // The conditions are independent, so a record can set several goals or none. UFO depends on hit
  // points, not on counts: `ufoGoals` alone does not set it.
  const std::pair<GoalType, bool> conditions[] = {
      {GoalType::Star, Any(info.starGoals)},
      {GoalType::Special, Any(info.specialGoals)},
      {GoalType::Score, info.scoreGoal != 0},
      {GoalType::Boss, info.bossHp != 0},
      {GoalType::Rock, info.rockGoal != 0},
      {GoalType::Jelly, info.jellyGoal != 0},
      {GoalType::Drop, info.dropGoal != 0 || info.dropCoverGoal != 0},
      {GoalType::UFO, Any(info.ufoHps) || Any(info.ufoCoverHps)},
      {GoalType::Over, info.overGoal != 0},
      {GoalType::ClearAllStar, Any(info.clearStarGoals)},
      {GoalType::Combo, info.comboGoal != 0},
      {GoalType::Frog, info.frogGoal != 0},
      {GoalType::Ice, info.iceGoal != 0},
      {GoalType::SpiderWeb, info.webGoal != 0},
      {GoalType::Jail, AnyInFirstGroup(info.jailCounts) || AnyInFirstGroup(info.jailCover)},
      {GoalType::Reaper, info.reaperGoal != 0},
      {GoalType::TimeBomb, info.timeBombGoal != 0},
      {GoalType::Bat, info.batGoal != 0 || Any(info.colorBat)},
      {GoalType::Ghost, info.ghostGoal != 0 || Any(info.colorGhost)},
      {GoalType::GoldKey, info.goldKeyGoal != 0},
      {GoalType::ColorBox, Any(info.colorBoxGoals)},
  };
  GoalSet goals;
  for (const auto& [goal, isSet] : conditions) {
    if (isSet) goals.insert(goal);
  }
  return goals;
}

}  // namespace dw

/*
 * Builds small stages as StageInfo values, without going through text. PlainStage gives a base
 * with no goal, AddGoal puts a goal and its pieces on it, and TableOf wraps the result in a table
 * that holds this one stage. TableOf comes last, because it works on its own copy and derives the
 * goal set from the fields as they are then.
 */
#pragma once

#include <memory>

#include "data/stage_table.h"

namespace dw {

// A number that no lesson and no fixed board belongs to.
constexpr int sampleStageNum = 500;

// Four colours, forty turns and no goal yet.
inline StageInfo PlainStage() {
  StageInfo stage;
  stage.limit = 40;
  stage.scoreMax = 5000;
  stage.starPers = {200, 200, 200, 200, 0};
  return stage;
}

// Adds a modest goal of this kind, with the pieces that it needs.
inline void AddGoal(StageInfo& s, GoalType goal) {
  using enum DataMaster::GoalType;
  // Each kind writes its own fields, so several goals can be put on one stage. Only Combo also
  // replaces the limit, with 150 under LimitType::Time.
  switch (goal) {
    case Star: s.starGoals = {15, 0, 15}; break;
    case Special: s.specialGoals = {2, 1}; break;
    case Score: s.scoreGoal = 2000; break;
    case Boss: s.bossCount = 2, s.bossHp = 8, s.bossType = 'A', s.bossSpecialType = 'A'; break;
    case Rock: s.rockCounts = {2, 1, 1}, s.rockGoal = 4; break;
    case Jelly: s.jellyCounts = {1, 1, 0, 0, 0, 0, 0, 1}, s.jellyGoal = 3; break;
    case Drop: s.dropGoal = 2, s.dropCoverGoal = 1, s.dropStart = 1, s.dropType = 212; break;
    case UFO: s.ufoGoals = {1, 1}, s.ufoHps = {6}, s.ufoCover = {0, 0, 1}, s.ufoCoverHps = {4}; break;
    case Over: s.overCount = 7, s.overGoal = 2; break;
    case ClearAllStar: s.clearStarGoals = {1}; break;
    case Combo: s.limitType = LimitType::Time, s.limit = 150, s.comboGoal = 15; break;
    // The frog goal is a switch and not an amount: GetFrogGoalCount answers 2 + 1 = 3 here. The
    // ice goal below works the same way and leaves out the snowball.
    case Frog: s.frogCounts = {2, 1}, s.frogGoal = 1; break;
    case Ice: s.iceCounts = {2, 1}, s.snowBallCount = 1, s.iceGoal = 1; break;
    case SpiderWeb: s.webCounts = {2, 1}, s.webGoal = 3; break;
    case Jail: s.jailCounts = {1}, s.jailHps = {5}, s.jailCover = {0, 1}, s.jailCoverHps = {4}; break;
    case Reaper: s.reaperCount = s.reaperGoal = 1, s.reaperLockCounts = {4}, s.reaperTypes = {112223}; break;
    case TimeBomb: s.timeBombCounts = {1, 1}, s.timeBombHps = {25}, s.timeBombStart = 1, s.timeBombGoal = 2; break;
    case Bat: s.batCounts = {1, 1}, s.batGoal = 2, s.colorBat[0] = {1}; break;
    case Ghost: s.ghostCounts = {1, 1}, s.ghostGoal = 2, s.colorGhost[1] = {1}; break;
    case GoldKey: s.goldKeyGoal = 4, s.goldKeyPos = {5}, s.breakBlockPos = {5}, s.breakBlockType = {2}; break;
    // The counts and the goal belong to the same colour, index 2, and have to move together.
    case ColorBox: s.colorBox[2] = {1, 1}, s.colorBoxGoals = {0, 0, 2}; break;
    case End: break;
  }
}

inline std::shared_ptr<const StageTable> TableOf(StageInfo stage) {
  stage.stageNum = sampleStageNum;
  stage.goalTypes = DeriveGoalTypes(stage);
  auto table = std::make_shared<StageTable>();
  table->Store(sampleStageNum, 0, stage);
  return table;
}

}  // namespace dw

/*
 * Reads the whole stage table and checks it as a collection: all stages are there, sound and
 * different, and each goal and feature turns up early or often enough. Most checks go through one
 * search that turns a test on a single step into a rising list of stage numbers, from which they
 * read the first, the second or the size. That search covers the normal stages only, while the
 * soundness check takes in the ranked ones too.
 */
#include <gmock/gmock.h>

#include <set>

#include "app/content.h"
#include "backends/sdl/asset_folder.h"
#include "stages/soundness.h"

namespace dw {
namespace {

class ShippedStages : public testing::Test {
 protected:
  // The numbers of the normal stages that have a step which passes the test.
  template <class Test>
  std::vector<int> With(Test test) const {
    std::vector<int> numbers;
    for (int number = 1; number <= DataMaster::stageCount; ++number) {
      // A stage is listed once however many of its steps pass. A number that the table lacks
      // throws here.
      if (std::ranges::any_of(stages.at(number), test)) numbers.push_back(number);
    }
    return numbers;
  }

  // Each test runs on a new fixture, so the table is read again for each.
  const Stages stages = ReadStages(ReadFile(FindAssetFolder() / "stages" / "stages.csv"));
};

TEST_F(ShippedStages, AreAllThereSoundAndUnalike) {
  ASSERT_EQ(stages.size(), std::size_t{DataMaster::stageCount + DataMaster::rankGameCount});
  std::set<std::string> seen;
  for (const auto& [number, stage] : stages) {
    EXPECT_THAT(FindFaults(stage), testing::IsEmpty()) << "stage " << number;
    // Ranked stages have to be sound, but may repeat goals and content.
    if (IsRankedStage(number)) continue;
    // From stage 23 on, two stages in a row may have the same goals, but not three.
    if (number > 22) {
      EXPECT_FALSE(AllGoals(stage) == AllGoals(stages.at(number - 1)) &&
                   AllGoals(stage) == AllGoals(stages.at(number - 2)))
          << "stage " << number;
    }
    // The insertion reports false when an earlier stage has the same text.
    EXPECT_TRUE(seen.insert(PlayedText(stage)).second) << "stage " << number << " is a repeat";
  }
}

TEST_F(ShippedStages, BringEachGoalWithItsLessonAndComeBackToIt) {
  using enum GoalType;
  const std::pair<GoalType, int> firstStages[] = {
      {Rock, 1},       {Star, 2},      {Bat, 3},           {Ghost, 3},   {Boss, 4},  {GoldKey, 7},
      {Drop, 10},      {Special, 12},  {Jelly, 13},        {UFO, 15},    {Over, 18}, {Score, 20},
      {SpiderWeb, 23}, {ColorBox, 28}, {ClearAllStar, 31}, {Reaper, 32}, {Jail, 42}, {Ice, 56},
      {TimeBomb, 70},  {Combo, 106},   {Frog, 113}};
  for (const auto& [goal, first] : firstStages) {
    const auto numbers = With([goal](const StageInfo& s) { return s.goalTypes.contains(goal); });
    // Stops here when the list is short, which also protects the two reads by index below.
    ASSERT_GE(numbers.size(), 20u) << "goal " << Index(goal);
    EXPECT_EQ(numbers[0], first);
    // Rock, first seen at stage 1, has to be back by stage 26.
    EXPECT_LE(numbers[1], first + 25) << "goal " << Index(goal);
  }
}

TEST_F(ShippedStages, OneInEightIsTimedAndOneInEightHasSteps) {
  const auto timed = With([](const StageInfo& s) { return s.limitType == LimitType::Time; });
  // A step knows only its stage number, so the stage is looked up to count its steps.
  const auto stepped = With([&](const StageInfo& s) { return stages.at(s.stageNum).size() > 1; });
  EXPECT_EQ(timed.at(0), 103);
  EXPECT_EQ(stepped.at(0), 39);
  // Accepts 215 to 265 stages.
  EXPECT_NEAR(timed.size(), 240, 25);
  EXPECT_NEAR(stepped.size(), 240, 25);
}

TEST_F(ShippedStages, ShowEveryBossShieldCoverWallAndMap) {
  const auto occurs = [&](auto test) { return With(test).size() >= 10; };
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(occurs([=](const StageInfo& s) { return s.bossType == 'A' + i; }));
    EXPECT_TRUE(occurs([=](const StageInfo& s) { return s.bossSpecialType == 'A' + i; }));
    // Takes the hundreds digit of the code: 1500200 gives 2.
    EXPECT_TRUE(occurs([=](const StageInfo& s) { return s.ufoWall / 100 % 10 == i + 1; }));
    EXPECT_TRUE(occurs([=](const StageInfo& s) { return s.mapType == i + 1; }));
    EXPECT_TRUE(occurs([=](const StageInfo& s) { return s.frogCounts[i] > 0; }));
  }
  EXPECT_TRUE(occurs([](const StageInfo& s) { return Sum(s.ufoCover) > 0; }));
  EXPECT_TRUE(occurs([](const StageInfo& s) { return Sum(s.jailCover) > 0; }));
  EXPECT_TRUE(occurs([](const StageInfo& s) { return s.dropCoverGoal > 0; }));
}

}  // namespace
}  // namespace dw

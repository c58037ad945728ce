/*
 * Lets the bot play whole stages described by short text fields, and checks that it wins, that it
 * repeats itself, and that the limit it reports is a close one. StageWith turns the fields into a
 * stage table with its number, PlayStage plays that stage, and the tests judge the report that
 * comes back.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "bot/play.h"
#include "data/stage_table.h"
#include "driver/headless_game.h"
#include "stages/lessons.h"

namespace dw {
namespace {

constexpr int stageNum = 500;  // Has no lesson.

// A modest stage for each kind of goal, in the order of GoalType.
constexpr std::array<std::string_view, DataMaster::goalTypeCount> goalStages{
    "starGoals=15,0,15",
    "specialGoals=2,1",
    "scoreGoal=2000",
    "bossCount=2 bossHp=8 bossType=A bossSpecialType=A",
    "rockCounts=2,1,1 rockGoal=4",
    "jellyCounts=1,1,0,0,0,0,0,1 jellyGoal=3",
    "dropGoal=2 dropCoverGoal=1 dropStart=1 dropType=212",
    "ufoGoals=1,1 ufoHps=6 ufoCover=0,0,1 ufoCoverHps=4",
    "overCount=7 overGoal=2",
    "clearStarGoals=1",
    "limitType=Time comboGoal=15",
    "frogCounts=2,1 frogGoal=1",
    "iceCounts=2,1 snowBallCount=1 iceGoal=1",
    "webCounts=2,1 webGoal=3",
    "jailCounts=1 jailHps=5 jailCover=0,1 jailCoverHps=4",
    "reaperCount=1 reaperGoal=1 reaperLockCounts=4 reaperTypes=112223",
    "timeBombCounts=1,1 timeBombHps=25 timeBombStart=1 timeBombGoal=2",
    "batCounts=1,1 batGoal=2 colorBat=1",
    "ghostCounts=1,1 ghostGoal=2 colorGhost=0,0,0,1",
    "goldKeyGoal=4 goldKeyPos=5 breakBlockPos=5 breakBlockType=2",
    "colorBox=1,1 colorBoxGoals=2",
};

PlayOptions StageWith(std::string_view fields, int limit = 90) {
  // With "clearStarGoals=1" and a limit of 15 the entry reads "500 limit=15
  // starPers=200,200,200,200,0 clearStarGoals=1".
  const std::string entry =
      fmt::format("{} limit={} starPers=200,200,200,200,0 {}", stageNum, limit, fields);
  return {HeadlessGame::Stages(StageText(ReadLessons(entry))), stageNum};
}

TEST(Bot, WinsAStageOfEveryKindOfGoal) {
  for (int goal = 0; goal < DataMaster::goalTypeCount; ++goal) {
    SCOPED_TRACE(goalStages[goal]);
    const PlayOptions options = StageWith(goalStages[goal]);
    const GoalSet& goals = options.stages->Find(stageNum, 0)->goalTypes;
    // The index stands for the GoalType, so this fails if goalStages gets out of order or an entry
    // brings a second goal with it.
    ASSERT_TRUE(goals.size() == 1 && goals.contains(static_cast<GoalType>(goal)));
    const PlayReport report = PlayStage(options);
    EXPECT_EQ(NameOf(report.result), "won");
    EXPECT_GT(report.stars, 0);
  }
}

TEST(Bot, PlaysACrowdedWellTheSameWayForTheSameSeed) {
  std::string fields;
  for (const GoalType goal : {GoalType::Boss, GoalType::Drop, GoalType::UFO, GoalType::Frog,
                              GoalType::Ice, GoalType::Jail, GoalType::GoldKey}) {
    fields += fmt::format("{} ", goalStages[Index(goal)]);
  }
  // Seven goals in 15 turns need not be won; the report only has to be free of "stuck" and the
  // same on every run.
  PlayOptions options = StageWith(fields, 15);
  const std::string line = ToJson(PlayStage(options));
  EXPECT_EQ(line.find("stuck"), line.npos);
  EXPECT_EQ(ToJson(PlayStage(options)), line);
  ++options.seed;
  // The comma is part of the search so that a score of 120 is not found inside 1200. The next seed
  // has to end with a different score.
  EXPECT_EQ(line.find(fmt::format("\"score\":{},", PlayStage(options).score)), line.npos);
}

// The stage maker sets every limit from this figure.
TEST(Bot, WinsWithJustTheLimitThatItSaysItNeeded) {
  for (const std::string_view fields : {"starGoals=40,40", "limitType=Time starGoals=30,30"}) {
    SCOPED_TRACE(fields);
    // The first run has the default limit of 90. Its figure must then win as the limit itself, and
    // two less must lose, so a figure that is two too high is caught.
    const int needed = PlayStage(StageWith(fields)).needed;
    EXPECT_EQ(NameOf(PlayStage(StageWith(fields, needed)).result), "won");
    EXPECT_EQ(NameOf(PlayStage(StageWith(fields, needed - 2)).result), "lost");
  }
}

}  // namespace
}  // namespace dw

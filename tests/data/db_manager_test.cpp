/*
 * Checks which records DBManager answers with, and how its own changes are exported. The manager
 * is a single instance that works on the game's stage table, so each test builds a HeadlessGame
 * first and keeps it in scope.
 */
#include "data/db_manager.h"

#include <gtest/gtest.h>

#include "app/content.h"
#include "data/stage_table.h"
#include "data/stage_text.h"
#include "driver/headless_game.h"

namespace dw {
namespace {

std::string Line(int stage, int limit) {
  return GetDBText({.stageNum = stage, .limit = limit}) + '\n';
}

TEST(DBManager, AnswersWithTheDefaultRecordWhereThereIsNone) {
  const HeadlessGame game(
      {.stages = HeadlessGame::Stages(Line(7, 1) + Line(7, 2) + Line(9999, 3))});
  const DBManager& db = *DBManager::GetInstance();
  // Two lines give 1: this is the index of the last step, not the number of steps.
  EXPECT_EQ(db.GetStepCount(7), 1);
  EXPECT_EQ(db.GetStageInfo(7, 1).limit, 2);
  EXPECT_EQ(db.GetStageInfo(7, 2), StageInfo{.stageNum = 7});
  EXPECT_TRUE(db.IsContainStageData(9999, 0));
  // Its line has a limit of 3, yet the default record is what comes back.
  EXPECT_EQ(db.GetStageInfo(9999, 0), StageInfo{.stageNum = 9999});
}

TEST(DBManager, ExportsItsChangesWithoutTouchingTheSharedTableAndThenReloads) {
  const auto shared = HeadlessGame::Stages(Line(7, 1) + Line(7, 2));
  const HeadlessGame game({.stages = shared});
  DBManager& db = *DBManager::GetInstance();
  db.SetTestMissionInfo(0, {.stageNum = 3, .limit = 9});
  EXPECT_EQ(shared->Find(3, 0), nullptr);

  const std::filesystem::path folder = testing::TempDir();
  EXPECT_FALSE(db.SaveDBText(folder / "no such folder"));
  EXPECT_TRUE(db.IsContainStageData(3, 0));
  ASSERT_TRUE(db.SaveDBText(folder));
  // Steps are written in turn: step 0 of both stages, then step 1 of stage 7.
  EXPECT_EQ(ReadFile(folder / DBManager::exportFileName), Line(7, 1) + Line(3, 9) + Line(7, 2));
  EXPECT_FALSE(db.IsContainStageData(3, 0));
  std::filesystem::remove(folder / DBManager::exportFileName);
}

}  // namespace
}  // namespace dw

/*
 * Plays stages with a drop goal and follows the balls in seedBallList, checking that a dead one is
 * replaced for as long as the goal still needs more, and that a large first batch enters within
 * the well's half width.
 */
#include "board/well_test.h"

namespace dw {
namespace {

using DropTest = WellTest;

TEST_F(DropTest, EachThatReachesTheFloorBringsTheNextUntilNoneIsLeft) {
  StageInfo stage = LongStage();
  stage.dropGoal = 4;
  stage.dropStart = 1;
  stage.dropType = 2212;
  Lay({}, stage);
  GetWell().drops.CreateDropBall(false);  // In place of the first, which went with the pile.

  const std::pair<float, float> columnsAndRadii[] = {{-1.5f, 0.4f}, {2.5f, 0.5f}, {0.5f, 0.4f}};
  for (const auto& [x, radius] : columnsAndRadii) {
    ASSERT_EQ(Board().seedBallList.size(), 1U);
    const Ball& drop = *Board().seedBallList.front();
    EXPECT_NEAR(drop.Pos().x, x, 0.25f);
    EXPECT_EQ(drop.Radius(), radius);
    ASSERT_TRUE(game->RunUntil([&] { return drop.IsDead(); }, 2));
  }
  EXPECT_TRUE(Board().seedBallList.empty());
  // One is left of four: the first was cleared by Lay without counting, and the three followed
  // here did count.
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Drop), 1);
  EXPECT_EQ(Score(), 3 * DataMaster::dropScore);
}

TEST_F(DropTest, MoreAtTheStartThanTheGoalAsksForStillEnterInsideTheWell) {
  Enter(plainStage, {{.limit = turns, .dropGoal = 1, .dropStart = 4}});
  ASSERT_TRUE(game->RunUntil([] { return Board().seedBallList.size() == 4; }));
  for (const Ball* drop : Board().seedBallList) {
    EXPECT_LT(std::abs(drop->Pos().x), WellScene::halfWidth);
  }
}

}  // namespace
}  // namespace dw

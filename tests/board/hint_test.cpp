#include "board/well_test.h"

namespace dw {
namespace {

using HintTest = WellTest;

constexpr float idleSeconds = 7;

TEST_F(HintTest, ShowsTheGroupThatServesTheGoalUntilTheNextTouch) {
  const std::pair<StageInfo, int> cases[] = {
      {{.limit = turns, .scoreGoal = 9999}, 0},
      {{.limit = turns, .starGoals = {0, goal}}, 2},
      {{.limit = turns, .rockGoal = goal}, 2},
      {{.limit = turns, .jellyGoal = goal}, 4},
      {{.limit = turns, .specialGoals = {1}, .jellyGoal = goal}, 0},
      // No group is just long enough for the wanted bomb, so the last one looked at will do.
      {{.limit = turns, .specialGoals = {0, 1}}, 4},
  };
  for (const auto& [stage, hintedRow] : cases) {
    Lay({"BBBBBB", "", "GGG#", "", "YjY"}, stage);
    game->Run(idleSeconds);
    for (const int row : {0, 2, 4}) EXPECT_EQ(At(0, row).IsGlowing(), row == hintedRow) << row;
    Touch(At(3, 2));
    EXPECT_FALSE(At(0, hintedRow).IsGlowing());
  }
}

TEST_F(HintTest, OffersTheShakeOnlyWhenNothingElseCanBeDone) {
  const std::pair<std::string_view, bool> cases[] = {
      {"YYG", true}, {"YYY", false}, {"YYG1", false}, {"YG *", false}};
  for (const auto& [row, isOffered] : cases) {
    Lay({row});
    game->Run(idleSeconds);
    EXPECT_EQ(Ui().shake.IsActivedForceButtonEffect(), isOffered) << row;
  }
}

TEST_F(HintTest, EndsAnAllClearStageOnceItCanGoNoFurther) {
  StageInfo stage{.limit = turns, .clearStarGoals = {1}};
  Lay({"YGYGY"}, stage);
  game->Run(idleSeconds);
  EXPECT_TRUE(Board().IsTakingInput());

  Lay({"YGYG"}, stage);
  AwaitPopup(Ui().gameOver);

  // The colour is gone, but no ball is left for the other goal, and none will come.
  stage.rockGoal = 1;
  Lay({"YYY G #"}, stage);
  Draw(Snake(3));
  AwaitPopup(Ui().gameOver);
}

}  // namespace
}  // namespace dw

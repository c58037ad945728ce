/*
 * Draws strokes over laid pieces and checks which of them join checkList, how far one step
 * reaches, and what stepping back or lifting does. Trace keeps the finger down so that the list
 * can be looked at before the stroke is played.
 */
#include "board/well_test.h"

namespace dw {
namespace {

using StrokeTest = WellTest;

TEST_F(StrokeTest, TakesOnlyThePiecesThatMayFollow) {
  // The number is how many pieces are held after the finger has crossed the whole row. "Y*R" and
  // "YR*" both stop at 2, as a link neither leads to a reaper nor follows one.
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"YYGYY", 2},  // Another colour is a gap too wide to jump.
      {"YY*GG", 5},  // Any colour follows a link.
      {"Y*Gg", 3},   // A saucer is entered only in the stroke's first colour,
      {"G*YRY", 4},  // and a reaper is left only in that.
      {"YyyY", 4},  {"YYg", 2}, {"y*gG", 4}, {"YRY", 3}, {"GRG", 1}, {"RYY", 3},
      {"Y*R", 2},   {"YR*", 2}, {"YjY", 3},  {"Y#Y", 1}, {"#Y#", 1},
  };
  for (const auto& [row, length] : cases) {
    Lay({row});
    Trace(Snake(row.size()));
    EXPECT_EQ(Board().checkList.size(), length) << row;
  }
}

TEST_F(StrokeTest, AStepHasALongestReach) {
  // The two gaps lie just either side of a reach of 1.2; pieces are laid 0.8 apart.
  for (const auto& [gap, length] : {std::pair{1.19f, 2U}, {1.21f, 1U}}) {
    Lay({"YY"});
    At(1).MoveTo(At(0).Pos() + Vec2{gap, 0});
    Trace(Snake(2));
    EXPECT_EQ(Board().checkList.size(), length) << gap;
  }
}

TEST_F(StrokeTest, SteppingBackUnwindsItAndTooShortAStrokeCostsNothing) {
  Lay({"YYYYY#"});
  Trace(Snake(5));
  EXPECT_TRUE(At(5).IsGlowing());
  EXPECT_TRUE(GetWell().scene.IsSelectBlack());

  MoveTo(At(1));
  game->Run(0.1f);
  EXPECT_EQ(Board().checkList, Snake(2));
  EXPECT_FALSE(At(2).IsMarked());
  EXPECT_FALSE(At(5).IsGlowing());

  game->Lift();
  EXPECT_EQ(LiveCount(), 6);
  EXPECT_EQ(Board().leftTurn, turns);
  EXPECT_FALSE(GetWell().scene.IsSelectBlack());
  EXPECT_TRUE(std::ranges::none_of(Board().ballList, &Ball::IsGlowing));
}

TEST_F(StrokeTest, SteppingBackOffOneSaucerStillHitsTheOther) {
  Lay({"YyYYy"});
  Trace(Snake(5));
  MoveTo(At(3));
  game->Lift();
  game->Run(0.5f);
  // Stepping back leaves Y, y, Y, Y. The first saucer falls from 9 to 6 with three balls in the
  // chain, and the dropped one keeps its 9.
  EXPECT_EQ(At(1).Hp(), 6);
  EXPECT_EQ(At(4).Hp(), 9);
}

TEST_F(StrokeTest, SaucersDoNotMakeAChainLongEnough) {
  Lay({"YyY"});
  // Three pieces, but only two balls, so no turn is spent.
  Draw(Snake(3));
  EXPECT_EQ(Board().leftTurn, turns);
  EXPECT_EQ(At(1).Hp(), 9);
}

TEST_F(StrokeTest, OneHeldIntoTheNextMissionStepLeavesNoMarks) {
  Play(plainStage,
       {YellowStep(LimitType::Turn, turns, 3), YellowStep(LimitType::Turn, turns, goal)});
  Press(*Board().ballList.front());
  ASSERT_EQ(Board().checkList.size(), 1U);
  Master().win.StageClear();
  ASSERT_TRUE(game->RunUntil([] { return Board().missionStep == 1; }));
  EXPECT_TRUE(std::ranges::none_of(Board().ballList, &Ball::IsMarked));
}

}  // namespace
}  // namespace dw

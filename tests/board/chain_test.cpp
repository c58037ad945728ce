/*
 * Draws strokes through small wells and checks what a chain clears, scores and leaves behind.
 * Snake gives the first pieces of a layout in an order that can be linked, and Draw makes the
 * whole stroke, while Trace leaves the finger down. Goals, bosses and time limits come from the
 * stage passed to Lay.
 */
#include "board/well_test.h"

namespace dw {
namespace {

using ChainTest = WellTest;

TEST_F(ChainTest, ItsLengthDecidesPointsAndBombAndTheWellKeepsItsSize) {
  using enum DataMaster::BombType;
  // After the third ball, ball n adds 10 * (n - 2) points: a chain of 5 scores 30 + 20 + 30 = 80.
  // Bombs grow at lengths 6, 8, 10 and 15, and End stands for no bomb.
  const std::tuple<int, int, BombType> cases[] = {
      {3, 30, End},    {5, 80, End},     {6, 120, BombS},  {7, 170, BombS},  {8, 230, BombM},
      {9, 300, BombM}, {10, 380, BombL}, {14, 800, BombL}, {15, 930, BombXL}};
  for (const auto& [length, score, size] : cases) {
    SCOPED_TRACE(length);
    Lay({"YYYYY", "YYYYY", "YYYYY"});
    Draw(Snake(length));
    const auto bomb = std::ranges::find(Board().ballList, BallType::Bomb, &Ball::BallType);
    EXPECT_EQ(bomb == Board().ballList.end() ? End : (*bomb)->BombType(), size);
    game->Run(2.5f);
    EXPECT_EQ(Score(), score);
    EXPECT_EQ(Counted(BallType::Yellow), length);
    EXPECT_EQ(Board().leftTurn, turns - 1);
    // The bomb and the new balls together make up for what was cleared.
    EXPECT_EQ(Board().ballList.size(), 15U);
  }
}

TEST_F(ChainTest, LinksAndCoveredBallsJoinItButAreNotCounted) {
  // The star links yellow to green, so the stroke can change colour on the way.
  Lay({"YjY*GG"});
  Draw(Snake(6));
  EXPECT_EQ(Counted(BallType::Yellow), 2);
  EXPECT_EQ(Counted(BallType::Green), 2);
  EXPECT_TRUE(At(1).IsBareColorBall() && !At(1).IsDead());
  EXPECT_TRUE(At(3).IsDead());
  // Four balls are cleared and score 50, as a plain chain of four would. The covered ball pays its
  // own points, yet the longest link counts all six pieces.
  EXPECT_EQ(Score(), 50 + DataMaster::jellyScore);
  EXPECT_EQ(Board().maxLinkCount, 6);
}

TEST_F(ChainTest, ABlockBrokenByCoveredBallsAloneIsClearedAway) {
  Lay({"jjj#"});
  // The handle turns empty once the block is removed, which a plain reference could not tell.
  const Handle<Ball> chest(At(3));
  Draw(Snake(3));
  game->Run(1);
  EXPECT_FALSE(chest);
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Rock), goal - 1);
  EXPECT_EQ(LiveCount(), 4);
}

TEST_F(ChainTest, AColouredBoxAnswersToItsColourAndCountsAsWhatItHolds) {
  StageInfo stage = LongStage();
  stage.batGoal = 5;
  Lay({"YYY", "#B#"}, stage);
  for (const auto& [column, color] : {std::pair{0, BallType::Yellow}, {2, BallType::Green}}) {
    At(column, 1).InitColorBatBoxBall(0, 0, color);
    At(column, 1).SetLockPosition(true);
  }
  Draw(Snake(3));
  // Both boxes touch the stroke, but only the yellow one opens, and it counts for the bat goal.
  EXPECT_TRUE(At(0, 1).IsDead());
  EXPECT_FALSE(At(2, 1).IsDead());
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Bat), 4);
}

TEST_F(ChainTest, JailsAndReapersAskForALength) {
  for (const int length : {3, 4}) {
    Lay({"RyYYYY"});
    At(0).reaperLockCount = 4;
    At(1).InitJailBall(4);
    BallList stroke = Snake(2 + length);
    // Turned round, the stroke starts on the plain balls and reaches the jail and the reaper last.
    // Both ask for 4, so three balls leave them standing and four clear them.
    std::ranges::reverse(stroke);
    Draw(stroke);
    EXPECT_EQ(Counted(BallType::Yellow), length);
    EXPECT_EQ(At(0).IsDead(), length == 4);
    EXPECT_EQ(At(1).IsDead(), length == 4);
  }
}

TEST_F(ChainTest, OnlyTheBallsItClearsMakeItLongEnoughForTheLongLinkGoal) {
  StageInfo stage = LongStage();
  stage.overGoal = 2;
  stage.overCount = 5;
  Lay({"YYjYY", "GGGGG"}, stage);
  Draw(Snake(5));
  // Five pieces were linked, but the covered one was not cleared. That makes four, one short of
  // the goal's 5.
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Over), 2);
  Draw({&At(0, 1), &At(1, 1), &At(2, 1), &At(3, 1), &At(4, 1)});
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Over), 1);
}

TEST_F(ChainTest, ItsBombTakesThePlaceOfTheLastPieceThatDies) {
  // The seventh piece lies below the sixth. A covered ball survives, so the bomb appears in row 0
  // at the sixth; R dies, so there it appears in row 1.
  const std::pair<std::string_view, int> cases[] = {{"     j", 0}, {"     R", 1}};
  for (const auto& [lastPiece, siteRow] : cases) {
    Lay({"YYYYYY", lastPiece});
    Trace(Snake(7));
    GetWell().chain.MatchCheck();  // Before any physics step pushes the bomb aside.
    const auto bomb = std::ranges::find(Board().ballList, BallType::Bomb, &Ball::BallType);
    ASSERT_NE(bomb, Board().ballList.end());
    EXPECT_EQ((*bomb)->Pos().y, At(5, siteRow).Pos().y) << lastPiece;
  }
}

TEST_F(ChainTest, ItHurtsOnlyAnUnshieldedBossWithinReach) {
  // The same chain takes 1 point at -0.2 and none at -0.8. With shield A even the near boss keeps
  // its 10.
  const std::tuple<char, float, int> cases[] = {
      {'0', -0.2f, 9}, {'0', -0.8f, 10}, {'A', -0.2f, 10}};
  for (const auto& [shield, y, hpAfter] : cases) {
    Lay({"YYY"}, {.limit = turns, .bossCount = 1, .bossHp = 10, .bossSpecialType = shield});
    Pin(*GetWell().specials.CreateBossBall(), {-1.6f, y});
    Draw(Snake(3));
    EXPECT_EQ(Board().bossHp, hpAfter) << shield << " at " << y;
  }
}

TEST_F(ChainTest, ACombosWindowOpensWhenTheLastBallHasBurst) {
  StageInfo stage = LongStage();
  stage.limitType = LimitType::Time;
  Lay({"YYY", "GGG"}, stage);
  Draw(Snake(3));
  game->Run(3);
  // The combo is still open three seconds after the stroke, as its time did not start with the
  // stroke.
  EXPECT_EQ(Board().comboCount, 1);
  Draw({&At(0, 1), &At(1, 1), &At(2, 1)});
  game->Run(3);
  EXPECT_EQ(Board().comboCount, 2);
  game->Run(1.5f);
  EXPECT_EQ(Board().comboCount, 0);
  // The length of the combo that ended is kept here after the count itself has gone back to 0.
  EXPECT_EQ(Board().comboCountTemp, 2);
}

}  // namespace
}  // namespace dw

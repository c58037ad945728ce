/*
 * Sets off bombs in small wells and checks what they clear, wear down, score and cost. The digit
 * in a layout is the bomb's size. A bomb burns for a moment after the touch, so the tests run the
 * game before they look, and some use that time to let a chain or a stroke meet the blast.
 */
#include "board/well_test.h"

namespace dw {
namespace {

class BombTest : public WellTest {
 protected:
  void Fire(Ball& bomb) {
    Touch(bomb);
    // Waits for the blast itself, at most a second, so that callers can check its effects at once.
    ASSERT_TRUE(game->RunUntil([&] { return bomb.IsDead(); }, 1));
  }
};

TEST_F(BombTest, EachSizeClearsJustWhatItShowedAndCostsNoTurn) {
  // The numbers are the balls cleared besides the bomb, and the points for the bomb alone. Size 1
  // clears 8 and scores 100 + 10 * 8 = 180.
  const std::tuple<std::string_view, int, int> cases[] = {
      {"YYY1YYY", 8, 100}, {"YYY2YYY", 10, 100}, {"YYY3YYY", 24, 130}, {"YYY4YYY", 34, 150}};
  for (const auto& [middle, count, baseScore] : cases) {
    SCOPED_TRACE(middle);
    Lay({"YYYYYYY", "YYYYYYY", middle, "YYYYYYY", "YYYYYYY"});
    Press(At(3, 2));
    game->Run(0.1f);
    // The glow has to be noted while the finger is down, before the bomb goes off. It includes the
    // bomb, hence count + 1 below.
    BallList shown = Board().ballList;
    std::erase_if(shown, [](const Ball* ball) { return !ball->IsGlowing(); });
    game->Lift();
    game->Run(0.3f);

    EXPECT_TRUE(std::ranges::all_of(shown, &Ball::IsDead));
    EXPECT_EQ(std::ssize(shown), count + 1);
    EXPECT_EQ(Counted(BallType::Yellow), count);
    EXPECT_EQ(Score(), baseScore + 10 * count);
    EXPECT_EQ(LiveCount(), 35);
    EXPECT_EQ(Board().leftTurn, turns);
  }
}

TEST_F(BombTest, SlidingOntoAnotherPieceLetsGoButOntoNothingDoesNot) {
  Lay({"1Y"});
  // The stroke starts on the bomb and ends on the ball beside it, which calls the bomb off.
  Trace(Snake(2));
  game->Lift();
  game->Run(0.5f);
  EXPECT_FALSE(At(0).IsDead());

  Press(At(0));
  game->MoveTo({0, -300});
  game->Lift();
  game->Run(0.3f);
  EXPECT_TRUE(At(0).IsDead());
}

TEST_F(BombTest, ABlastWearsDownWhatItCannotClear) {
  Lay({"41*jyg", "R"});
  // A blast takes one from a lock whatever its size: the jail goes from 5 to 4 and the reaper from
  // 4 to 3, and neither opens.
  At(5).InitJailBall(5);
  At(0, 1).reaperLockCount = 4;
  Fire(At(0));
  game->Run(0.4f);
  EXPECT_FALSE(At(1).IsDead() || At(2).IsDead() || At(3).IsDead());
  EXPECT_EQ(At(3).Hp(), 0);
  EXPECT_EQ(At(4).Hp(), 6);
  EXPECT_EQ(At(5).lockCount, 4);
  EXPECT_EQ(At(0, 1).reaperLockCount, 3);
  EXPECT_TRUE(At(0, 1).IsLockedIn(BallType::Yellow));
}

TEST_F(BombTest, EveryBlastReachesTheBossButOnlyOneSizeBreaksItsShield) {
  Lay({"1 2 1"}, {.limit = turns, .bossCount = 1, .bossHp = 10, .bossSpecialType = 'B'});
  const Ball& boss = Pin(*GetWell().specials.CreateBossBall(), {2, -3});
  // The first bomb leaves the shield whole. The second breaks it but does no harm to the boss, and
  // the third, of the same size as the first, then takes 3 points.
  const std::tuple<int, int, int> shots[] = {{0, 1, 10}, {2, 0, 10}, {4, 0, 7}};
  for (const auto& [column, shield, hp] : shots) {
    Fire(At(column));
    game->Run(0.5f);
    EXPECT_EQ(boss.Hp(), shield) << column;
    EXPECT_EQ(Board().bossHp, hp) << column;
  }
}

TEST_F(BombTest, BallsThatAChainKillsWhileTheFuseBurnsCountOnce) {
  Lay({"YYY", " 1"});
  Touch(At(1, 1));
  Draw(Snake(3));
  // Makes sure of the order: the chain has killed the balls while the bomb still burns.
  ASSERT_TRUE(At(0).IsDead() && !At(1, 1).IsDead());
  game->Run(1.5f);
  EXPECT_EQ(Counted(BallType::Yellow), 3);
  // The chain scores 30 and the bomb its bare 100, with nothing for balls that were already dead.
  EXPECT_EQ(Score(), 30 + 100);
  EXPECT_EQ(Board().ballList.size(), 4U);
}

TEST_F(BombTest, AStrokeWhoseBallsAreBlastedFromUnderTheFingerResolvesNothing) {
  Lay({"YYY 4"});
  Touch(At(4));
  Trace(Snake(3));
  // The stroke was whole before the blast, so what follows is due to the blast alone.
  ASSERT_EQ(Board().checkList.size(), 3U);
  game->Run(0.2f);
  game->Lift();
  EXPECT_EQ(Counted(BallType::Yellow), 3);
  EXPECT_EQ(Score(), 150 + 30);
  EXPECT_EQ(Board().leftTurn, turns);
  EXPECT_EQ(LiveCount(), 4);
}

TEST_F(BombTest, ABoxedDropWaitsOnTheFloorForABlast) {
  StageInfo stage = LongStage();
  stage.dropCoverGoal = 2;
  stage.dropCoverStart = 1;
  Lay({"4"}, stage);
  Ball& drop = *GetWell().drops.CreateDropBall(true);
  game->Run(2);
  ASSERT_LT(drop.Pos().y, WellScene::floorY + 0.5f);
  // The piece lies on the floor, where an open drop would count, but its box holds it back.
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Drop), 2);

  Fire(At(0));
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Drop), 1);
  EXPECT_EQ(Score(), 150 + DataMaster::dropScore);
}

}  // namespace
}  // namespace dw

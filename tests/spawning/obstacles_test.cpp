/*
 * Strikes blocks, saucers, jails, reapers and bosses directly through the obstacles object and
 * reads the outcome from the goals left, the hit points and the lists of the board. Each case
 * opens a stage of its own. Time passes only in game.Run, so a check right after a hit sees its
 * immediate effect, while refills, replacements and departures need a run first. The last test
 * advances the spreading of ice and frogs by hand, one call for each chain.
 */
#include <gmock/gmock.h>

#include "spawning/opened_stage.h"
#include "spawning/placer.h"

namespace dw {
namespace {

using testing::SizeIs;

// Keeps a stage from being won in the middle of a test.
const std::string endless = " scoreGoal=999999";

TEST(Obstacles, ABlockCountsOnceTowardTheGoalOfItsOwnKind) {
  const std::pair<std::string, GoalType> cases[] = {
      {"rockCounts=0,0,2 rockGoal=2", GoalType::Rock},
      {"batCounts=0,0,2 batGoal=2", GoalType::Bat},
      {"colorGhost=0,0,2", GoalType::Ghost},
      {"colorBox=0,0,2 colorBoxGoals=2", GoalType::ColorBox},
  };
  for (const auto& [fields, goal] : cases) {
    OpenedStage stage(fields + endless);
    Ball& block = *stage.board.rockList.at(0);
    // The third place in each count list stands for blocks that take three hits. The goal falls
    // from 2 to 1 at the third, and the fourth strikes a block already broken, which must not
    // count again.
    for (int hit = 1; hit <= 4; ++hit) {
      stage.well.obstacles.AttackRock(block);
      EXPECT_EQ(stage.Left(goal), hit < 3 ? 2 : 1) << fields;
    }
    stage.game.Run(1);
    // With time to refill, the well holds its 49 balls.
    EXPECT_THAT(stage.board.ballList, SizeIs(49));
  }
}

TEST(Obstacles, AColourBoxCracksForAChainOfItsColourOrAnyBlast) {
  struct Case {
    BallType chainColor;
    bool isBomb;
    int hp;  // after the hit
  };
  // The box starts with 1 hit point. A blue chain leaves it alone, a yellow one cracks it, and a
  // blast cracks it even with a blue chain on the list.
  const Case cases[] = {
      {BallType::Blue, false, 1},
      {BallType::Yellow, false, 0},
      {BallType::Blue, true, 0},
  };
  for (const auto& [chainColor, isBomb, hp] : cases) {
    OpenedStage stage("colorBox=0,1 colorBoxGoals=1" + endless);
    Ball& box = *stage.board.rockList.at(0);
    Ball& chainStart = *stage.Find(OfType(chainColor)).at(0);
    // The attack is not told a colour, so the chain it compares with is this list, here of one
    // ball.
    stage.board.checkList = {&chainStart};
    stage.well.obstacles.AttackColorRock(box, isBomb);
    EXPECT_EQ(box.Hp(), hp) << Index(chainColor) << isBomb;
    EXPECT_EQ(stage.Left(GoalType::ColorBox), 1);

    // Without hit points left, any hit breaks it.
    stage.board.checkList = {&chainStart};
    if (hp == 0) stage.well.obstacles.AttackColorRock(box, false);
    // The expected hit points serve as the expected goal too: the box cracked to 0 was broken by
    // the second hit, and the one still at 1 was left unbroken.
    EXPECT_EQ(stage.Left(GoalType::ColorBox), hp);
  }
}

TEST(Obstacles, IceGivesBackItsBallAndASnowballFreezesThree) {
  OpenedStage stage("iceCounts=1 iceGoal=1 snowBallCount=1 rockCounts=1 rockGoal=1" + endless);
  Ball& snowBall = *stage.Find(&Ball::isSnowBall).at(0);
  while (!snowBall.IsDead()) stage.well.obstacles.AttackRock(snowBall);
  stage.game.Run(0.1f);
  // The one piece of ice the stage began with and the three that the snowball froze make 4.
  EXPECT_EQ(stage.Left(GoalType::Ice), 4);

  Ball& ice = *stage.board.iceList.at(0);
  // Read before the hit, which turns the ice back into this type.
  const BallType color = ice.preBallType;
  stage.well.obstacles.AttackRock(ice);
  EXPECT_EQ(ice.BallType(), color);
  EXPECT_EQ(stage.Left(GoalType::Ice), 3);
  // The snowball and the ice were both struck through AttackRock, yet neither may count as a rock.
  EXPECT_EQ(stage.Left(GoalType::Rock), 1);
}

TEST(Obstacles, AWallHidesItsKeyBoxWhichNeverRunsDry) {
  OpenedStage stage("breakBlockPos=5 breakBlockType=2 goldKeyPos=5 goldKeyGoal=9");
  // The wall and the key box share place 5. The wall takes two hits, and the box stays inactive
  // until the second.
  Ball& wall = *stage.Find(&Ball::isBreakableWall).at(0);
  Ball& box = *stage.well.fixtures.FindGoldKeyBox(5);
  stage.well.obstacles.AttackRock(wall);
  EXPECT_FALSE(box.IsActive());
  stage.well.obstacles.AttackRock(wall);
  EXPECT_TRUE(wall.IsDead() && box.IsActive());
  for (int hit = 0; hit < 4; ++hit) stage.well.obstacles.AttackRock(box);
  // Each of the four hits yields a key, so 9 falls to 5.
  EXPECT_EQ(stage.Left(GoalType::GoldKey), 5);
}

TEST(Obstacles, TheLastBlowOnABoxedSaucerLiftsItsCover) {
  OpenedStage stage("ufoCover=1 ufoCoverHps=2");
  // The cover is a state of the saucer and not a piece of its own, so this reference still holds
  // after the cover has gone.
  Ball& saucer = *stage.Find(&Ball::isCoverUfo).at(0);
  stage.well.obstacles.AttackRock(saucer);
  stage.well.obstacles.AttackRock(saucer);
  EXPECT_EQ(saucer.BallType(), BallType::UFO);
  EXPECT_EQ(saucer.Hp(), 1);
}

TEST(Obstacles, TwoHitsAtOnceOpenAJailOnce) {
  OpenedStage stage("jailCounts=2 jailHps=6");
  // lockCount is a number, and any value but zero passes the test.
  Ball& jail = *stage.Find(&Ball::lockCount).at(0);
  stage.well.obstacles.DamageToUFO(jail, 6);
  // The first hit has already used up the 6 locks, and no time has run since. The goal may fall
  // from 2 to 1 only, not to 0.
  stage.well.obstacles.DamageToUFO(jail, 6);
  stage.game.Run(2);
  EXPECT_EQ(stage.Left(GoalType::Jail), 1);
  EXPECT_THAT(stage.board.ballList, SizeIs(49));
}

TEST(Obstacles, SaucersThatGoTogetherAreEachFollowedByAnother) {
  OpenedStage stage("ufoGoals=3 ufoHps=1 ufoStart=2 ufoCover=2 ufoCoverHps=1 ufoCoverStart=1");
  // Both free saucers go before time runs, so their replacements become due together.
  for (Ball* saucer : stage.Find(OfType(BallType::UFO)))
    stage.well.obstacles.DamageToUFO(*saucer, 1);
  stage.game.Run(1);
  // Three plain and two covered saucers make 5, less the two destroyed. The 3 left are all on the
  // board: two covered and one free.
  EXPECT_EQ(stage.Left(GoalType::UFO), 3);
  EXPECT_THAT(stage.Find(&Ball::isCoverUfo), SizeIs(2));
  EXPECT_THAT(stage.Find(OfType(BallType::UFO)), SizeIs(1));
}

TEST(Obstacles, ATimeBombEntryOffTheTableBringsInNothing) {
  OpenedStage stage("timeBombCounts=0,1 timeBombHps=4 timeBombStart=1 timeBombGoal=2" + endless);
  SpecialPieces& specials = stage.well.specials;
  ASSERT_THAT(stage.board.tBombList, SizeIs(1));
  // Claims that bombs are still due, so that the entry alone decides whether one comes.
  specials.leftTimeBombCountAll = 2;

  // The opening leaves it at the front, and places nothing behind it.
  specials.timeBombEntry = {15, 1};
  Sectors sectors;
  sectors.Read(stage.well.stage());
  Placer(stage.well, sectors).PlaceFalling();
  EXPECT_THAT(specials.timeBombEntry, testing::ElementsAre(15, 1));

  specials.timeBombEntry = {-1};
  // The routine has to be started on the well and does its work while the game runs. It uses up
  // the entry of -1 without bringing in a bomb.
  stage.well.Start(specials.PlayCreateLeftTBombBall());
  stage.game.Run(1);
  EXPECT_THAT(specials.timeBombEntry, testing::IsEmpty());
  EXPECT_THAT(stage.board.tBombList, SizeIs(1));
}

TEST(Obstacles, AReaperLeavesASecondAfterItsLastLock) {
  OpenedStage stage("reaperCount=2 reaperGoal=2 reaperTypes=121222,121224 reaperLockCounts=3,3");
  Ball& reaper = *stage.board.reaperList.at(0);
  stage.well.obstacles.DamageToReaper(reaper, BallType::Blue);
  EXPECT_FALSE(reaper.IsDead());
  stage.well.obstacles.DamageToReaper(reaper, BallType::End);
  stage.well.obstacles.DamageToReaper(reaper, BallType::Yellow);
  // The three hits open the last lock, but the goal still stands at 2 after 0.8 seconds and has
  // fallen to 1 by 1.8.
  stage.game.Run(0.8f);
  EXPECT_EQ(stage.Left(GoalType::Reaper), 2);
  stage.game.Run(1);
  EXPECT_EQ(stage.Left(GoalType::Reaper), 1);
  EXPECT_EQ(stage.well.markers.GetReaperIndex(), 0);
}

TEST(Obstacles, AShieldTakesAWholeBlastAndComesBackWithTheNextBoss) {
  OpenedStage stage("bossCount=2 bossType=A bossHp=12 bossSpecialType=B");
  // The shield takes this whole blast and is gone. The next one gets through and takes 10 of the
  // 12 points.
  stage.well.obstacles.HitBossBomb(BombType::BombM);
  EXPECT_EQ(stage.board.bossHp, 12);
  stage.well.obstacles.HitBossBomb(BombType::BombL);
  EXPECT_EQ(stage.board.bossHp, 2);
  stage.well.obstacles.HitBoss(2);
  // The boss is already at 0 and no time has run, so this blow must not score again: the total is
  // one bossScore.
  stage.well.obstacles.HitBoss(2);
  stage.game.Run(1);
  EXPECT_EQ(stage.well.profile.Score(), DataMaster::bossScore);
  EXPECT_EQ(stage.board.bossHp, 12);
  // The second boss comes in with all 12 points and with the shield, which shows as the bomb type
  // of its ball.
  EXPECT_EQ(stage.board.bossBall->BombType(), BombType::BombM);
}

TEST(Spreading, EachKindKeepsItsOwnRhythm) {
  struct Case {
    std::string fields;
    // Picks the list of the board that the case counts.
    BallList BoardState::*list;
    std::vector<std::size_t> counts;  // After each chain. A boss runs out of free neighbours early.
  };
  // Ice spreads at each chain. Frogs of the first, second and third column spread at every third,
  // every second and every single chain: one frog of the first column has become 2 after three
  // chains and 3 after six. A boss of type A adds no ice.
  const Case cases[] = {
      {"iceCounts=1", &BoardState::iceList, {2, 3, 4, 5, 6, 7}},
      {"frogCounts=1", &BoardState::frogList, {1, 1, 2, 2, 2, 3}},
      {"frogCounts=0,1", &BoardState::frogList, {1, 2, 2, 3, 3, 4}},
      {"frogCounts=0,0,1", &BoardState::frogList, {2, 3, 4, 5, 6, 7}},
      {"bossCount=1 bossHp=9 bossType=B", &BoardState::frogList, {0, 1, 1, 3, 3}},
      {"bossCount=1 bossHp=9 bossType=C", &BoardState::iceList, {0, 1, 2, 4, 5}},
      {"bossCount=1 bossHp=9 bossType=A", &BoardState::iceList, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& [fields, list, expected] : cases) {
    OpenedStage stage(fields + endless);
    stage.game.Run(1.5f);
    std::vector<std::size_t> counts;
    while (counts.size() < expected.size()) {
      stage.well.spreading.CheckDiffuceBlock();
      counts.push_back((stage.board.*list).size());
    }
    EXPECT_EQ(counts, expected) << fields;
  }
}

}  // namespace
}  // namespace dw

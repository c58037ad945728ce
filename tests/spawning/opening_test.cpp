/*
 * Checks how a stage is filled as it opens: sector masks, colour shares, ball numbers, the spacing
 * of placed pieces, fixed places in the lessons and gift bombs paid with gold. Most tests open a
 * stage with a fixed seed and look up the numbers of the balls that were changed. Others work the
 * spawner or a placement sweep by hand on an opened board. Where exact places are expected, the
 * number and order of random draws matter, so an extra draw can move pieces.
 */
#include <gmock/gmock.h>

#include "profile/player_info_manager.h"
#include "spawning/opened_stage.h"
#include "spawning/placement_sweep.h"

namespace dw {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

TEST(Sectors, OverlapByOneBallAndKeepTheirFlagsWhenAMaskIsShort) {
  Sectors sectors;
  // Reads each mask into the same Sectors object, so what an earlier call left behind can show in
  // a later one.
  const auto allowed = [&](int mask) {
    StageInfo stage;
    stage.blockSectors[Index(SectorKind::Web)] = mask;
    sectors.Read(stage);
    std::vector<int> numbers;
    for (int number = 0; number <= 100; ++number) {
      if (sectors.IsInConvertibleSector(SectorKind::Web, number)) numbers.push_back(number);
    }
    return numbers;
  };
  EXPECT_THAT(allowed(222222222), SizeIs(49));
  // A 1 in the mask opens its sector and shuts out those with a 2. The first digit stands for the
  // nine balls listed here, the last digit for those of the next check.
  EXPECT_THAT(allowed(122222222), ElementsAre(30, 31, 32, 37, 38, 39, 44, 45, 46));
  EXPECT_THAT(allowed(200000001), ElementsAre(6, 7, 8, 13, 14, 15, 20, 21, 22));
  // This mask has only eight digits and is not taken over, so the result is that of the check
  // before. The two have to stay in this order.
  EXPECT_THAT(allowed(11111111), ElementsAre(6, 7, 8, 13, 14, 15, 20, 21, 22));

  for (int k = 0; k < Sectors::count; ++k) {
    // The point lies in sectors 0, 1, 3 and 4 at once, because neighbouring sectors overlap.
    EXPECT_EQ(Sectors::IsInConvertibleSector(Vec2{-1.2f, -1}, 1 << k), k % 3 < 2 && k < 6) << k;
  }
}

TEST(Spawner, FillsTheWellInFairSharesAndRefillsByWeight) {
  OpenedStage stage("starPers=200,0,600,200,0 ballCount=45 scoreGoal=9999");
  // Blue is owed 45 and the others 15 each: the largest debt is always paid first.
  EXPECT_THAT(stage.Find(OfType(BallType::Blue)), SizeIs(35));
  // The first 30 balls are blue, until all three colours are owed 15. The remaining 15 are shared
  // out 5 to each, which makes 35 blue and 5 yellow.
  EXPECT_THAT(stage.Find(OfType(BallType::Yellow)), SizeIs(5));
  // Numbers run one ahead of the spawn places, so the 45th ball has number 46.
  EXPECT_EQ(stage.board.ballList.back()->BallNum(), 46);

  PerColor<int> drawn{};
  for (int i = 0; i < 5000; ++i) ++drawn[Index(stage.well.spawner.GetRandomBallType(false))];
  // Blue has 600 of the 1000 parts, so 3000 of 5000 draws are due. The margin of 150 is more than
  // four standard deviations.
  EXPECT_NEAR(drawn[Index(BallType::Blue)], 3000, 150);
  EXPECT_EQ(drawn[Index(BallType::Green)] + drawn[Index(BallType::White)], 0);
}

TEST(Spawner, FailuresBoostOnlyTheFavouredColour) {
  OpenedStage stage("starPers=300,200,200,200,200 ballCount=50 scoreGoal=9999", 150);
  const auto yellowShare = [&](int failCount) {
    // The fail count has to be set before the shares are worked out again, since they depend on
    // it.
    stage.board.failCount = failCount;
    stage.well.spawner.Reset();
    stage.well.spawner.SetBallTypePercent();
    return std::ranges::count(stage.well.spawner.PlanColors(), BallType::Yellow);
  };
  // A weight of 300 out of 1100 is due 13.6 of the 50 balls, hence 14. The fifth failure raises
  // the share.
  EXPECT_EQ(yellowShare(4), 14);
  EXPECT_EQ(yellowShare(5), 18);
}

TEST(Spawner, NumbersTheBallsOfAHundredSpawnPlacesFromOneAgain) {
  OpenedStage stage("scoreGoal=9999");
  Spawner& spawner = stage.well.spawner;
  // The full well took places 1 to 49, so place 100 is the 51st from here.
  for (int i = 0; i < 50; ++i) spawner.CreateTypeBall(BallType::Blue);
  const Ball& last = *spawner.CreateTypeBall(BallType::Blue);
  EXPECT_EQ(last.BallNum(), 1);
  EXPECT_NEAR(last.Pos().y, 12.29125f, 1e-4f);
  // The count of places starts over, so this ball is number 2 and starts at height 4 again instead
  // of above the last one at 12.29.
  const Ball& next = *spawner.CreateTypeBall(BallType::Blue);
  EXPECT_EQ(next.BallNum(), 2);
  EXPECT_EQ(next.Pos(), (Vec2{-2.35f, 4.0f}));
}

TEST(PlacementSweep, SpacesPiecesAcrossTheEndOfTheListAndThenGivesUpItsTests) {
  using Phase = PlacementSweep::Phase;
  OpenedStage stage("scoreGoal=9999");
  // A copy, taken before the sweep is built, foretells its draws without using them up. The draws
  // below have to keep the order of those in the sweep: the gap first, then the stride.
  Random twin = stage.board.rand;
  const int gap = twin.Next(3, PlacementSweep::longGap);
  // A 6 gives a stride of 8, but a 7 is replaced by 4 and gives 6.
  const int drawn = twin.Next(3, 10), stride = (drawn == 7 ? 4 : drawn) + 2;

  std::vector<int> positions;
  const auto note = [&](Ball& ball, Phase) {
    // The first ball of the list has number 2, so this is its index.
    positions.push_back(ball.BallNum() - 2);
    return true;
  };
  int distance = 0;
  PlacementSweep sweep(stage.board, PlacementSweep::longGap);
  sweep.Place({12, distance, [](const Ball&, Phase) { return true; }, note});
  ASSERT_THAT(positions, SizeIs(12));
  // With a gap of 3 and a stride of 8 the pieces go to 10, 18, 26, 34 and 42, and then past the
  // end of the 49 balls to 1.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(positions[i], (gap - 1 + stride * (i + 1)) % 49);

  positions.clear();
  stage.board.ballList[1]->AddCover(1);
  // No ball passes before the phase is Anywhere, so the sweep has to reach it. Even then it skips
  // index 1, which has just been covered.
  sweep.Place(
      {3, distance, [](const Ball&, Phase phase) { return phase == Phase::Anywhere; }, note});
  EXPECT_THAT(positions, ElementsAre(0, 2, 3));
}

TEST(Opening, PlacesEveryKindInItsNumberAndItsSector) {
  OpenedStage stage(
      "ballCount=59 rockCounts=1,0,2 blockSectorBox=222222122 batCounts=1 ghostCounts=0,1 "
      "jellyCounts=1,0,0,0,0,0,2 snowBallCount=2 frogCounts=1,0,1 iceCounts=1,1 webCounts=1,1 "
      "ufoGoals=2,0,0,0,0,0,0,2 ufoHps=5,9 ufoStart=3 ufoCover=1 ufoCoverHps=4 jailCounts=0,1 "
      "jailHps=6 jailCover=0,0,1 jailCoverHps=7 timeBombCounts=0,0,0,1,0,0,0,0,0,2 "
      "timeBombHps=8,4 timeBombStart=1 colorBox=0,0,0,0,1 colorGhost=1 reaperCount=2 "
      "reaperTypes=110103,4 reaperLockCounts=3,5");
  const BoardState& board = stage.board;
  // Bats, ghosts, colour boxes, ice and snowballs are of type Rock too, so the flags have to tell
  // them apart. The 1 in the seventh digit of blockSectorBox allows just the nine numbers below.
  EXPECT_THAT(stage.NumbersOf([](const Ball& b) {
    return b.BallType() == BallType::Rock && !b.isBatBox && !b.isGhostBox && !b.isColorBox &&
           !b.isIceBall && !b.isSnowBall;
  }),
              testing::AllOf(SizeIs(3), Each(AnyOf(2, 3, 4, 9, 10, 11, 16, 17, 18))));
  // Three rocks, a bat and a ghost, two snowballs, two pieces of ice, and a colour box and a
  // colour ghost.
  EXPECT_THAT(board.rockList, SizeIs(3 + 2 + 2 + 2 + 2));
  EXPECT_THAT(board.jellyList, SizeIs(3));
  EXPECT_THAT(board.frogList, SizeIs(2));
  EXPECT_THAT(board.webList, SizeIs(2));
  // Four saucers are wanted and three come at the start, so one is left waiting.
  EXPECT_THAT(stage.well.specials.ufoEntry, SizeIs(1));
  EXPECT_THAT(stage.Find(&Ball::isCoverUfo), SizeIs(1));
  EXPECT_EQ(stage.Find(&Ball::isCoverJail).at(0)->lockCount, 7);
  ASSERT_THAT(board.tBombList, SizeIs(1));
  EXPECT_EQ(board.tBombList[0]->timeCount, 8);

  // The second reaper's number is too short to name locks, so it has those of the first.
  ASSERT_THAT(board.reaperList, SizeIs(2));
  EXPECT_EQ(board.reaperList[1]->Pos(), (Vec2{1, -0.5f}));
  EXPECT_THAT(board.reaperList[1]->isJailComp, ElementsAre(false, false, true, false, true));
  // Three saucers, a time bomb, a jail and two reapers show a number.
  EXPECT_EQ(stage.well.markers.GetUfoIndex(), 7);
}

TEST(Opening, OnlyAWallCodeOfSevenDigitsKeepsThePileOutOfItsCells) {
  // The second code is the first without its last digit. It builds no wall, so balls lie in both
  // cells.
  for (const auto& [code, isBuilt] : {std::pair{"1580120", true}, {"158012", false}}) {
    OpenedStage stage(std::string("scoreGoal=9999 ufoWall=") + code);
    for (const int cell : {5, 8}) {
      const BallList inside = stage.well.BallsNear(Fixtures::CellPosition(cell), 0.3f);
      EXPECT_EQ(inside.empty(), isBuilt) << code << ", cell " << cell;
    }
  }
}

TEST(Opening, KindsWithNothingToPlaceStillMakeTheirDraws) {
  const auto webs = [](const std::string& others) {
    // The stage lasts only for this statement, so numbers are handed out and not pointers to its
    // balls.
    return OpenedStage("webCounts=4 webGoal=4 " + others).NumbersOf(&Ball::isCoverWeb);
  };
  // Snowballs come earlier, and stand beside the balls without using any up.
  EXPECT_EQ(webs(""), webs("snowBallCount=2"));
}

TEST(Opening, LessonStagesKeepTheirFixedPlaces) {
  // Several seeds show that these places come from the stage number and not from the draw.
  for (std::uint64_t seed : {1, 2, 3}) {
    EXPECT_THAT(OpenedStage("ballCount=42 rockCounts=20 rockGoal=1", 1, seed)
                    .NumbersOf(OfType(BallType::Rock)),
                Each(testing::Ge(16)));
    EXPECT_THAT(OpenedStage("batCounts=2 batGoal=2", 3, seed).NumbersOf(&Ball::isBatBox),
                Each(AnyOf(18, 20, 30, 36, 44)));
    EXPECT_THAT(OpenedStage("webCounts=1 webGoal=1", 23, seed).NumbersOf(&Ball::isCoverWeb),
                ElementsAre(4));
    EXPECT_THAT(OpenedStage("jailCounts=0,1 jailHps=3", 42, seed).NumbersOf(&Ball::lockCount),
                ElementsAre(6));
  }
  EXPECT_THAT(OpenedStage("webCounts=5 ghostGoal=3", 22).NumbersOf([](const Ball& ball) {
    return ball.isGhostBox || ball.isCoverWeb;
  }),
              ElementsAre(17, 29, 40));
}

TEST(Opening, JellyWithoutSnowballsTakesTheFirstBallsOfItsColour) {
  OpenedStage stage("jellyCounts=0,3 jellyGoal=3 scoreGoal=9999");
  BallList greens;
  for (Ball* ball : stage.board.ballList) {
    if (ball->BallType() == BallType::Green) greens.push_back(ball);
  }
  // With fewer than three greens this would add null pointers, and the comparison would fail.
  greens.resize(3);
  EXPECT_EQ(stage.board.jellyList, greens);
}

TEST(Opening, AGiftBombAvoidsBombsWhereverTheOneFreeBallLies) {
  // Both ends of the list and places between them. All other balls become bombs, which leaves one
  // right answer.
  for (const int free : {0, 13, 14, 30, 48}) {
    OpenedStage stage("scoreGoal=9999");
    BallList& balls = stage.board.ballList;
    for (int i = 0; i < std::ssize(balls); ++i) {
      if (i != free) balls[i]->ChangeBallType(BombType::BombS);
    }
    EXPECT_EQ(stage.well.specials.PickBombSite(), balls[free]) << free;
  }
}

TEST(Opening, GiftBombsArePaidForOnlyWhenTheGoldCoversThem) {
  // Built by hand because the gold and the ready items have to be set before the stage is entered,
  // which OpenedStage does in its constructor.
  HeadlessGame game({.stages = HeadlessGame::Stages(StageText(ReadLessons("500 limit=30")))});
  PlayerInfoManager& profile = *PlayerInfoManager::GetInstance();
  // Empties the wallet, so that it holds exactly 250 afterwards.
  profile.wallet.UseGold(profile.wallet.Gold());
  profile.wallet.AddGold(250);
  profile.SetReadyItem(1, true);
  profile.SetReadyItem(2, true);
  game.EnterStage(500);
  game.Run(4);

  std::vector<BombType> bombs;
  for (const Ball* ball : GameMaster::GetInstance()->well.board.ballList) {
    if (ball->BallType() == BallType::Bomb) bombs.push_back(ball->BombType());
  }
  EXPECT_THAT(bombs, testing::UnorderedElementsAre(BombType::BombM, BombType::BombL));
  // The two bombs cost 200 together.
  EXPECT_EQ(profile.wallet.Gold(), 50);
  EXPECT_THAT(profile.IsReadyItems(), Each(false));
}

}  // namespace
}  // namespace dw

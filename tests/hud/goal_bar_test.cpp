/*
 * Runs stages in a headless game and checks that the goal bar, the mission board and the stars
 * flying to the bar agree. The fixture's tests call Play first, because its helpers read the
 * singletons of the running game; they then call the HUD directly, move game time on with Run and
 * read the nodes. The waits matter: a star is at its slot 0.95 seconds after it leaves. A last
 * test checks the choice of goal pictures without a game.
 */
#include <gtest/gtest.h>

#include "hud/release_effect.h"
#include "hud/ui_manager.h"
#include "rules/game_master.h"
#include "shots/hud_scenes.h"
#include "sprites/goal_icons.h"
#include "widgets/goal_icons.h"

namespace dw {
namespace {

using namespace HudScenes;

class GoalBarTest : public testing::Test {
 protected:
  void Play(const StageInfo& stage) {
    game.emplace(With({stage}));
    Begin(*game);
  }
  UIManager& Ui() { return *UIManager::GetInstance(); }
  GoalSlot& Slot(GoalType goal, int index = 0) { return Ui().goals.Slot(goal, index); }
  // Gives the first ball of the type in list order. The stage must hold such a ball, as the search
  // result is used without a check for the end.
  Ball& Piece(BallType type) {
    return **std::ranges::find(GameMaster::GetInstance()->board.ballList, type, &Ball::BallType);
  }
  std::vector<ReleaseEffect*> Stars() {
    std::vector<ReleaseEffect*> stars;
    ForEachShown<ReleaseEffect>(Ui().release, [&](ReleaseEffect& star) { stars.push_back(&star); });
    return stars;
  }

  std::optional<HeadlessGame> game;
};

TEST_F(GoalBarTest, TheBarAndTheMissionBoardListTheGoalsInOneCentredRow) {
  Play(ChestStage());
  const std::array<const GoalSlot*, 3> slots{&Slot(GoalType::Star, 0), &Slot(GoalType::Star, 2),
                                             &Slot(GoalType::Rock)};
  const std::array counts{"12", "20", "3"};
  const auto entries = Ui().missionInfo.goals.Entries();
  ASSERT_EQ(entries.size(), slots.size());
  for (int place = 0; place < 3; ++place) {
    // Places 0, 1 and 2 give x of -75, 0 and 75 in the bar and twice that on the board, so both
    // rows are centred on 0.
    EXPECT_EQ(slots[place]->position.x, (place - 1) * 75);
    EXPECT_EQ(slots[place]->count.Text(), counts[place]);
    EXPECT_EQ(entries[place].node.position.x, (place - 1) * 150);
    EXPECT_EQ(entries[place].count.Text(), counts[place]);
    EXPECT_EQ(entries[place].icon.GetSprite(), slots[place]->icon.GetSprite());
  }
  EXPECT_FALSE(Slot(GoalType::Star, 1).IsShown());
}

TEST_F(GoalBarTest, MoreGoalsThanFitStayApartAndOnTheCard) {
  // Five star goals and two special goals above zero make the seven slots counted below; the score
  // goal is a separate label to their right.
  Play({.limit = 9, .starGoals = {1, 2, 3, 4, 5}, .specialGoals = {1, 1, 0, 0}, .scoreGoal = 900});
  const Rect card = Rect::Around(HudLayout::goalCard, HudLayout::goalCardSize);
  float right = card.min.x;
  int shown = 0;
  ForEachShown<GoalSlot>(Ui().goals, [&](const GoalSlot& slot) {
    const Rect icon = slot.icon.ToCanvas().Bounds(Rect::Around({}, slot.icon.Size()));
    // Starting from the card's left edge, no icon may begin before the previous one has ended.
    EXPECT_GE(icon.min.x, right);
    right = icon.max.x;
    ++shown;
  });
  EXPECT_EQ(shown, 7);
  EXPECT_GT(Ui().goals.targetScoreCount.CanvasPosition().x, right);
  EXPECT_TRUE(card.Contains(Ui().goals.targetScoreCount.CanvasPosition()));
}

TEST_F(GoalBarTest, ACounterWaitsForTheStarsAndAResetForgetsWhatWasWaiting) {
  Play(ChestStage());
  GoalSlot& rocks = Slot(GoalType::Rock);
  Ui().goals.ChangeGoalCount(GoalType::Rock, 2, true);
  // Both changes wait: the bar still shows 3 at 0.9 seconds, and by 1.0 the later value, 0, has
  // won and the slot is marked clear.
  Ui().goals.ChangeGoalCount(GoalType::Rock, 0, true);
  game->Run(0.9f);
  EXPECT_EQ(rocks.count.Text(), "3");
  game->Run(0.1f);
  EXPECT_EQ(rocks.count.Text(), "");
  EXPECT_TRUE(rocks.clearIcon.IsShown());

  Ui().goals.ChangeGoalCount(GoalType::Star, 1, true, 0);
  Ui().Init();
  // The rocks' count had changed after one second, so a star count that outlived Init would show
  // by now.
  game->Run(1);
  EXPECT_EQ(Slot(GoalType::Star, 0).count.Text(), "12");
}

TEST_F(GoalBarTest, AStarFliesOnlyToAnOpenSlotAndPulsesItOnArrival) {
  Play(ChestStage());
  Ui().release.ShowReleaseEffect(Piece(BallType::Green), {});
  EXPECT_TRUE(Stars().empty());

  GoalSlot& rocks = Slot(GoalType::Rock);
  Ui().release.ShowReleaseEffect(Piece(BallType::Rock), {});
  ASSERT_EQ(Stars().size(), 1u);
  EXPECT_LT(Distance(Stars()[0]->CanvasPosition(), Piece(BallType::Rock).CanvasPosition()), 1);
  game->Run(0.95f);
  EXPECT_LT(Distance(Stars()[0]->CanvasPosition(), rocks.icon.CanvasPosition()), 1);
  EXPECT_TRUE(rocks.pulse.IsPlaying());
  game->Run(0.4f);
  EXPECT_TRUE(Stars().empty());

  // The slot closes under a star in flight; after that none leaves.
  Ui().release.ShowReleaseEffect(Piece(BallType::Rock), {});
  Ui().goals.ChangeGoalCount(GoalType::Rock, 0, false);
  Ui().release.ShowReleaseEffect(Piece(BallType::Rock), {});
  // The one star left is the first, which set off before the slot closed; it flies on but causes
  // no pulse.
  EXPECT_EQ(Stars().size(), 1u);
  game->Run(0.95f);
  EXPECT_FALSE(rocks.pulse.IsPlaying());
}

TEST_F(GoalBarTest, ClearingTheStarsEndsTheirFlightsAndFreesThemAll) {
  Play(ChestStage());
  // Asks for 200 stars without letting time pass and returns how many show. No star can finish in
  // between, so that number is the size of the pool.
  const auto flood = [&] {
    for (int star = 0; star < 200; ++star) {
      Ui().release.ShowReleaseEffect(Piece(BallType::Yellow), {});
    }
    return Stars().size();
  };
  const std::size_t poolSize = flood();
  EXPECT_LT(poolSize, 200u);
  Ui().release.ClearAllReleaseEffect();
  game->Run(0.95f);
  EXPECT_FALSE(Slot(GoalType::Star, 0).pulse.IsPlaying());
  // Reaching the same number again proves that the clearing gave back every star.
  EXPECT_EQ(flood(), poolSize);
}

TEST_F(GoalBarTest, ClearingEveryColourIsOneOpenSlotWhoseStarsLeaveAtTheSide) {
  Play({.limit = 30, .clearStarGoals = {1, 1, 1, 1, 1}});
  GoalSlot& all = Slot(GoalType::Star, allColorsIndex);
  EXPECT_TRUE(all.clearAllMark.IsShown());
  EXPECT_FALSE(all.clearIcon.IsShown());
  EXPECT_FALSE(Slot(GoalType::Star, 0).IsShown());

  Ui().release.ShowReleaseEffect(Piece(BallType::Blue), {.isGoToLeft = true});
  game->Run(0.95f);
  ASSERT_EQ(Stars().size(), 1u);
  EXPECT_EQ(Stars()[0]->position.x, -640);
  EXPECT_TRUE(all.pulse.IsPlaying());

  // So does the key of an opened colour lock.
  game->Run(1);
  Ui().release.ShowReleaseEffect(BallType::Green, {}, false);
  game->Run(0.95f);
  // The second of play before the key set off lets the blue star's pulse end, so this pulse is the
  // key's.
  EXPECT_TRUE(all.pulse.IsPlaying());
}

TEST_F(GoalBarTest, WithoutAGoalSomeBlocksStillLeaveTheScreenAndOthersSendNothing) {
  StageInfo stage = ChestStage();
  stage.rockGoal = 0;
  Play(stage);
  Ball& block = Piece(BallType::Rock);
  const float x = Ui().ChangeUIVector(block.Pos()).x;
  // Pairs the flag that marks a kind of block with the distance from the middle at which its star
  // leaves, or with none if it sends no star.
  for (const auto& [kind, exitX] : {std::pair{&Ball::isBatBox, std::optional{520.0f}},
                                    {&Ball::isGhostBox, 520},
                                    {&Ball::isKeyColorBox, std::abs(x)},
                                    {&Ball::isIceBall, std::nullopt}}) {
    // The flag is on just for the call, so one rock can stand for each kind in turn.
    block.*kind = true;
    Ui().release.ShowReleaseEffect(block, {});
    block.*kind = false;
    game->Run(0.95f);
    ASSERT_EQ(Stars().size(), exitX ? 1u : 0u);
    if (!exitX) continue;
    EXPECT_NEAR(std::abs(Stars()[0]->position.x), *exitX, 10);
    EXPECT_EQ(Stars()[0]->position.y, 900);
    Ui().release.ClearAllReleaseEffect();
  }
}

TEST_F(GoalBarTest, ACoveredBallFliesToItsCoverAndASpreadIsHeardOnlyWhereItTakes) {
  StageInfo stage = ChestStage();
  stage.frogCounts = {2, 0, 0};
  stage.frogGoal = 1;
  Play(stage);
  const auto heard = [&](std::string_view clip) { return game->devices.sound.TimesPlayed(clip); };
  auto& balls = GameMaster::GetInstance()->board.ballList;
  Ball& frog = **std::ranges::find_if(balls, [](const Ball* ball) { return ball->isCoverFrog; });
  const int scoreUps = heard("scoreUpSE");
  Ui().release.ShowReleaseEffect(frog, {});
  game->Run(0.95f);
  EXPECT_TRUE(Slot(GoalType::Frog).pulse.IsPlaying());
  EXPECT_EQ(heard("scoreUpSE"), scoreUps + 1);

  Ball& target = Piece(BallType::Green);
  // hp is also the number of sounds expected: a target at 1 adds one, a target at 0 none.
  for (const int hp : {1, 0}) {
    target.SetHp(hp);
    const int spreads = heard("nibbetBarSE");
    Ui().release.ShowReleaseEffect(frog, {.targetBall = &target, .isDiffuseEffect = true});
    game->Run(0.45f);
    EXPECT_EQ(heard("nibbetBarSE"), spreads + hp) << hp;
  }

  Ui().release.ClearAllReleaseEffect();
  Ui().goals.ChangeGoalCount(GoalType::Frog, 0, false);
  Ui().release.ShowReleaseEffect(frog, {});
  EXPECT_TRUE(Stars().empty());
}

// A star left in flight would be hidden with the stage and fly on in the next.
TEST_F(GoalBarTest, AResetAlsoEndsTheStarOfANewBomb) {
  Play({.limit = 9, .specialGoals = {1, 0, 0, 0}});
  Ui().release.ShowGoalChangeEffect(Piece(BallType::Blue), BombType::BombM);
  Ui().release.ShowGoalChangeEffect(Piece(BallType::Blue), BombType::BombS);
  EXPECT_EQ(Stars().size(), 1u);
  Ui().Init();
  EXPECT_TRUE(Stars().empty());
}

TEST(GoalIconTest, BossesAndChainLengthsPickTheirPictures) {
  using namespace ResourceManager;
  // Length 17 lies between 15 and 20 yet gives picture 0, so the lookup goes by exact length and
  // not by range.
  for (const auto& [length, icon] : {std::pair{4, 0}, {15, 11}, {17, 0}, {20, 12}, {30, 14}}) {
    EXPECT_EQ(&LongLinkIcon(length), &overGoalSprite[icon]) << length;
  }
  // A with shield B has a picture of its own, 4, while a shield such as x falls back to A's plain
  // picture 0.
  for (const auto& [kind, shield, icon] :
       {std::tuple{'A', '0', 0}, {'B', 'C', 1}, {'C', '0', 2}, {'A', 'B', 4}, {'A', 'x', 0}}) {
    const StageInfo stage{.bossType = kind, .bossSpecialType = shield};
    EXPECT_EQ(&BossIcon(BossIconCode(stage)), &goalInfoBossIconSprites[icon]) << kind << shield;
  }
}

}  // namespace
}  // namespace dw

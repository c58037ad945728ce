/*
 * Tests how a stage counts its goals and when it is won. Stages are built from records in code,
 * goals are lowered by playing turns or directly, and CheckCompleteAll then decides which goals
 * are met and whether the stage is clear. The last group lets the final goal be met after the
 * turns have run out, at different points on the way to the end of the game.
 */
#include "rules/stage_test.h"

namespace dw {
namespace {

using enum LimitType;
using StageGoals = StageTest;

TEST_F(StageGoals, EachCounterStartsAtWhatTheRecordAsksFor) {
  // The counters add up several fields: the saucers 2 + 1 + 1 = 4, the bats 2 + 3 = 5, the frogs 1
  // + 3 + 4 = 8. Hit points and frogGoal add nothing to them.
  StageInfo step = YellowStep(Turn, 9, 0);
  step.ufoGoals[0] = 2;
  step.ufoGoals[7] = 1;
  step.ufoCover[3] = 1;
  step.ufoHps = {1, 1};
  step.batGoal = 2;
  step.colorBat[1][2] = 3;
  step.ghostGoal = 1;
  step.colorGhost[4][0] = 5;
  step.jailCounts[9] = 1;
  step.jailCover[0] = 2;
  step.dropGoal = 3;
  step.dropCoverGoal = 4;
  step.frogGoal = 1;
  step.frogCounts = {1, 3, 4};
  step.timeBombGoal = 9;
  Enter(plainStage, {step});

  using enum GoalType;
  for (const auto& [goal, count] :
       {std::pair{UFO, 4}, {Bat, 5}, {Ghost, 6}, {Jail, 3}, {Drop, 7}, {Frog, 8}, {TimeBomb, 9}}) {
    SCOPED_TRACE(testing::Message() << "goal " << Index(goal));
    EXPECT_EQ(Ui().goals.Slot(goal).count.Text(), std::to_string(count));
    // Lowers the counter to 1, so the goal is still open. The next 2 would take it to -1, but it
    // stops at 0.
    Master().goals.ChangeGoalCount(goal, count - 1);
    Master().goals.CheckCompleteAll();
    EXPECT_FALSE(Master().goals.IsClear(goal));
    Master().goals.ChangeGoalCount(goal, 2);
    Master().goals.CheckCompleteAll();
    EXPECT_TRUE(Master().goals.IsClear(goal));
    EXPECT_EQ(Master().goals.LeftCount(goal), 0);
  }
  EXPECT_TRUE(Board().isStageClear);
}

TEST_F(StageGoals, AGoalOnceMetStaysMetAndEveryGoalIsNeeded) {
  StageInfo step = YellowStep(Turn, 9, 3);
  step.scoreGoal = 60;
  step.iceGoal = step.iceCounts[0] = 1;
  Play(plainStage, {step});
  Goals& goals = Master().goals;
  goals.ChangeGoalCount(GoalType::Ice, 5);
  goals.CheckCompleteAll();
  // Puts one ice back after the goal was met. The counter rises to 1, yet the stage can still be
  // won below.
  goals.RaiseGoalCount(GoalType::Ice);
  EXPECT_EQ(goals.LeftCount(GoalType::Ice), 1);

  // Keeps the score goal out of reach while the turn meets the star goal, so one open goal has to
  // hold back the win.
  Profile().SetScore(-1000);
  PlayTurn();
  EXPECT_TRUE(goals.IsClear(GoalType::Star));
  EXPECT_FALSE(Board().isStageClear);
  Profile().SetScore(60);
  goals.CheckCompleteAll();
  EXPECT_TRUE(Board().isStageClear);
}

TEST_F(StageGoals, IceLeftFromTheStepBeforeCountsToo) {
  for (const int newIce : {0, 2}) {
    StageInfo first = YellowStep(Turn, 9, 99);
    StageInfo second = first;
    first.iceCounts[0] = 3;
    second.iceGoal = 1;
    second.iceCounts[0] = newIce;
    Play(plainStage, {first, second});
    Master().NextMission();
    // The 3 ice from the first step stay on the board, so the counter starts at 3 or 5. The
    // iceGoal of 1 is not added.
    EXPECT_EQ(Master().goals.LeftCount(GoalType::Ice), 3 + newIce);
  }
}

TEST_F(StageGoals, ColoursCountOnlyOnceThoseThatMustVanishHaveVanished) {
  StageInfo step = YellowStep(Turn, 3, 6);
  step.clearStarGoals[Index(BallType::Blue)] = 1;
  Play(plainStage, {step});
  Ball& blue = *Board().ballList.back();
  blue.ChangeBallType(BallType::Blue);
  PlayTurn();
  // The turn removed three yellow balls, but none count while the blue one is still on the board.
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Star), 6);

  blue.ChangeBallType(BallType::Yellow);
  // With no blue ball left this check opens the count, and the two remaining turns bring the six
  // yellow.
  Master().goals.CheckCompleteAll();
  PlayTurn();
  PlayTurn();
  AwaitPopup(Ui().clear);
  EXPECT_EQ(Stars(plainStage), 3) << "an all-clear stage gives all three, even with no turn left";
  EXPECT_EQ(Profile().Score(), 3 * 30 + 2500);
}

// A stage whose last turn is gone, while a saucer or a drop is still about to meet its last goal.
class LateGoal : public StageTest {
 protected:
  void SetUp() override {
    Preset(StoreKeys::gold, DataMaster::continueValue);
    // One turn removes three of the four yellow balls, which leaves exactly one for MeetGoal.
    Play(plainStage, {YellowStep(Turn, 1, 4)});
    PlayTurn();
    AwaitPopup(Ui().continueOffer);
  }
  void MeetGoal() {
    Master().goals.ChangeGoalCount(BallType::Yellow, 1);
    Master().goals.CheckCompleteAll();
  }
};

TEST_F(LateGoal, WinsAndTakesBackTheOfferToContinue) {
  MeetGoal();
  EXPECT_FALSE(Ui().continueOffer.IsOpen());
  AwaitPopup(Ui().clear);
  EXPECT_EQ(Stored(StoreKeys::failCount), 0);
}

TEST_F(LateGoal, WinsOnceWhenTheContinueHasBeenPaid) {
  Tap(Ui().continueOffer.goldButton);
  MeetGoal();
  AwaitPopup(Ui().clear);
  // Leaves time for a second win to show up in the log, if the paid continue and the late goal
  // each started one.
  game->Run(5);
  EXPECT_EQ(TimesLogged("0300stage_Clear_Event"), 1);
}

TEST_F(LateGoal, WinsNothingAfterTheGameIsOver) {
  Tap(Ui().continueOffer.giveUpButton);
  MeetGoal();
  game->Run(10);
  EXPECT_TRUE(Ui().IsActivedGameOverPopup());
  EXPECT_EQ(Stars(plainStage), 0);
}

}  // namespace
}  // namespace dw

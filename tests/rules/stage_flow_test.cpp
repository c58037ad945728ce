/*
 * Plays stages from entry to win or loss and checks the timing, limits, rewards, records and
 * stored values on the way. A typical test builds steps, enters a stage with them, draws chains of
 * three and then reads the popup, the board or the store. Where play would hardly reach a
 * situation, the test sets the board or calls a rule directly and lets game time run on. Entering
 * a stage builds a new game from the fixture's options, so presets must come before it.
 */
#include "menus/menu_manager.h"
#include "rules/stage_test.h"
#include "services/gpg_manager.h"

namespace dw {
namespace {

using enum LimitType;
using StageFlow = StageTest;

TEST_F(StageFlow, PlayOpensOnTime) {
  // Measures game seconds from the call until input is taken, so it has to follow Enter or
  // NextMission directly; Play would already have waited.
  const auto expectPlayAfter = [&](double seconds) {
    const double start = game->Seconds();
    AwaitPlay();
    EXPECT_NEAR(game->Seconds() - start, seconds, 0.12);
  };
  StageInfo step = YellowStep(Turn, 9, 99);
  Enter(DataMaster::firstRankStage, {step});
  expectPlayAfter(3);

  StageInfo fewerBalls = step;
  fewerBalls.ballCount = 42;
  Enter(plainStage, {fewerBalls, step, step});
  expectPlayAfter(5.25);
  Master().NextMission();
  expectPlayAfter(4.75);
  Master().NextMission();
  expectPlayAfter(3.25);

  step.clearStarGoals[Index(BallType::Yellow)] = 1;
  Enter(plainStage, {step});
  expectPlayAfter(5.75);
}

TEST_F(StageFlow, AWinPaysStarsAndGoldThatOutliveARestart) {
  // A chain clears three of the six, so the first turn leaves 4 turns and 3 balls, and the second
  // wins with 3 turns to spare.
  Play(plainStage, {YellowStep(Turn, 5, 6)});
  PlayTurn();
  EXPECT_EQ(Ui().limit.leftTurn.Text(), "4");
  EXPECT_EQ(Ui().goals.Slot(GoalType::Star).count.Text(), "3");
  PlayTurn();
  AwaitPopup(Ui().clear);
  EXPECT_GE(Profile().Score(), 2 * 30 + 3 * 200) << "two chains and three spare turns";
  EXPECT_EQ(TimesLogged("0300stage_Start"), 1);
  EXPECT_EQ(TimesLogged("0300stage_Clear_Event"), 1);

  // After the restart the checks read what was stored. Three new stars pay 3 + 5 + 8 = 16 gold.
  game->Restart();
  EXPECT_EQ(Stars(plainStage), 3);
  EXPECT_EQ(Profile().wallet.Gold(), 16);
  EXPECT_EQ(Stored(StoreKeys::starReward), 3);
}

TEST_F(StageFlow, StarsFollowTheTurnsLeftAndOnlyNewOnesPay) {
  struct Case {
    int turns, starsBefore, stars, gold;
  };
  // One turn is used, so limits of 1, 2 and 3 leave 0, 1 and 2 turns, worth one, two and three
  // stars. The stars pay 3, 5 and 8 gold in that order: two new ones give 3 + 5 = 8, and a third
  // case that owns the first already gets 5 + 8 = 13.
  for (const auto [turns, starsBefore, stars, gold] :
       {Case{1, 0, 1, 3}, {2, 0, 2, 8}, {3, 1, 3, 13}, {1, 3, 3, 0}}) {
    SCOPED_TRACE(testing::Message() << turns << " turns, " << starsBefore << " stars before");
    options.profile[StoreKeys::StageStar(plainStage)] = starsBefore;
    Play(plainStage, {YellowStep(Turn, turns, 3)});
    PlayTurn();
    AwaitPopup(Ui().clear);
    EXPECT_EQ(Stars(plainStage), stars);
    EXPECT_EQ(Profile().wallet.Gold(), gold);
  }
}

TEST_F(StageFlow, SecondsLeftAHighScoreAndALateStageCountTowardTheStars) {
  struct Case {
    int stageNum, seconds, score, stars;
  };
  // Against the first row, one more second or a score of 3500 instead of 3499 adds a star. Against
  // the third, stage 401 instead of 400 adds another. StageClear is called directly, so the goal
  // of 99 does not matter.
  for (const auto [stageNum, seconds, score, stars] :
       {Case{400, 1, 3499, 1}, {400, 2, 3499, 2}, {400, 1, 3500, 2}, {401, 1, 3500, 3}}) {
    Play(stageNum, {YellowStep(Time, seconds, 99)});
    Profile().SetScore(score);
    Master().win.StageClear();
    AwaitPopup(Ui().clear);
    EXPECT_EQ(Stars(stageNum), stars) << "stage " << stageNum << ", " << seconds << " s, " << score;
  }
}

TEST_F(StageFlow, AchievementsMissedWhileSignedOutComeWithTheNextWin) {
  // Each win rescues three, so the total goes 494, 497, 500 and reaches its last mark only with
  // the win after the sign-in.
  Preset(StoreKeys::totalRescueStar, 494);
  Play(50, {YellowStep(Turn, 1, 3)});
  PlayTurn();
  AwaitPopup(Ui().clear);
  GPGManager::GetInstance()->LoginScoreboard(GPGManager::FollowUp::None);
  ASSERT_TRUE(game->RunUntil([] { return GPGManager::GetInstance()->IsReady(); }));
  Master().Retry();
  AwaitPlay();
  PlayTurn();
  AwaitPopup(Ui().clear);

  EXPECT_EQ(Stored(StoreKeys::totalRescueStar), 500);
  GPGManager::GetInstance()->ShowAchievements();
  game->Run(1);
  EXPECT_TRUE(game->Sees("4 / 16")) << "stages 10 and 50, and 100 and 500 rescued";
}

TEST_F(StageFlow, TheNextButtonLeadsIntoTheNextStage) {
  Play(plainStage, {YellowStep(Turn, 1, 3)});
  PlayTurn();
  AwaitPopup(Ui().clear);
  Tap(Ui().clear.nextButton);
  Tap(MenuManager::GetInstance()->info.view.startButton);
  AwaitPlay();
  EXPECT_EQ(Ui().status.textMission.Text(), "301");
  EXPECT_EQ(Profile().Score(), 0);
  EXPECT_EQ(Board().ballList.size(), 49u);
}

TEST_F(StageFlow, TheNextButtonStopsAtTheLastStageAndAsksNoReviewOnTheWayToStage30) {
  Play(DataMaster::stageCount, {YellowStep(Turn, 1, 3)});
  PlayTurn();
  AwaitPopup(Ui().clear);
  Tap(Ui().clear.nextButton);
  EXPECT_TRUE(game->RunUntil([] { return !Profile().IsGaming; })) << "back to the map";

  Preset(StoreKeys::reviewCounter, 13);  // A review would be due at the next step.
  Play(29, {YellowStep(Turn, 1, 3)});
  PlayTurn();
  AwaitPopup(Ui().clear);
  Tap(Ui().clear.nextButton);
  AwaitPopup(MenuManager::GetInstance()->info.view.objInfoPopup);
  EXPECT_FALSE(MenuManager::GetInstance()->review.IsActivedEventPopup());
  EXPECT_EQ(Profile().StageNum, 30);
  EXPECT_EQ(Stored(StoreKeys::reviewCounter), 14);
}

TEST_F(StageFlow, ALossCanBeContinuedForGoldAndAStar) {
  Preset(StoreKeys::gold, 999);
  // The only turn clears three of six and loses the stage. The continue costs 500 of the 999 gold,
  // gives five turns and keeps the progress, so one more chain wins.
  Play(plainStage, {YellowStep(Turn, 1, 6)});
  PlayTurn();
  AwaitPopup(Ui().continueOffer);
  EXPECT_EQ(Stored(StoreKeys::failCount), 1);

  Tap(Ui().continueOffer.goldButton);
  AwaitPlay();
  EXPECT_EQ(Profile().wallet.Gold(), 499);
  EXPECT_EQ(Ui().limit.leftTurn.Text(), "5");
  PlayTurn();
  AwaitPopup(Ui().clear);
  // Four turns to spare would earn three stars; the continue takes one away.
  EXPECT_EQ(Stars(plainStage), 2);
  EXPECT_EQ(Stored(StoreKeys::failCount), 0);
}

TEST_F(StageFlow, WithoutGoldTheLossIsGivenUpAndRetried) {
  // One short of the 500 that a continue costs, so the gold button opens the charge popup and
  // takes nothing. The back key returns to the offer.
  Preset(StoreKeys::gold, 499);
  Play(plainStage, {YellowStep(Turn, 1, 6)});
  PlayTurn();
  Tap(Ui().continueOffer.goldButton);
  EXPECT_TRUE(Profile().charge.IsActivedChargePopup());
  EXPECT_EQ(Profile().wallet.Gold(), 499);
  game->PressBackKey();

  Tap(Ui().continueOffer.giveUpButton);
  Tap(Ui().gameOver.buttonRetry);
  AwaitPlay();
  EXPECT_EQ(Board().failCount, 1);
  EXPECT_EQ(Profile().Score(), 0);
  EXPECT_EQ(Master().goals.LeftCount(GoalType::Star), 6);
  EXPECT_EQ(Board().ballList.size(), 49u);
  EXPECT_TRUE(std::ranges::all_of(Board().ballList,
                                  [](Ball* ball) { return ball->Pos().y > WellScene::floorY; }));
}

TEST_F(StageFlow, TheClockWarnsStandsStillInAPauseAndRunsOnceAfterAContinue) {
  Preset(StoreKeys::gold, 500);
  Play(plainStage, {YellowStep(Time, 12, 3)});
  // The clock ticks once a second: 12 becomes 11 within 1.5 seconds and 10 within 2.5, where the
  // warning starts.
  game->Run(1.5f);
  EXPECT_FALSE(game->devices.sound.IsLooping("warning"));
  game->Run(1);
  EXPECT_TRUE(game->devices.sound.IsLooping("warning"));

  Tap(Ui().status.pauseButton);
  game->Run(20);
  EXPECT_EQ(Ui().limit.timeValue.Text(), "10");
  Tap(Ui().pause.resumeButton);
  AwaitPopup(Ui().continueOffer);
  EXPECT_FALSE(game->devices.sound.IsLooping("warning"));

  Tap(Ui().continueOffer.goldButton);
  AwaitPlay();
  // The continue gives 15 seconds. Of the 6.5 that pass, one is grace and five whole ones count,
  // 15 - 5 = 10; a second clock beside the first would show less.
  game->Run(6.5f);
  EXPECT_EQ(Ui().limit.timeValue.Text(), "10") << "a second's grace, then five ticks";
  PlayTurn();
  AwaitPopup(Ui().clear);
}

TEST_F(StageFlow, AWinThatBeginsUnderAPopupStopsTheClockForGood) {
  for (const bool isPause : {true, false}) {
    SCOPED_TRACE(isPause ? "pause popup" : "item popup");
    Play(plainStage, {YellowStep(Time, 30, 99)});
    if (isPause) {
      Tap(Ui().status.pauseButton);
    } else {
      Profile().itemAdd.ShowItemAddPopup(ItemType::Hammer);
    }
    Master().goals.ChangeGoalCount(BallType::Yellow, 99);  // As a blast still under way does.
    Master().goals.CheckCompleteAll();
    const int leftTime = Board().leftTime;
    // Closing the popup would normally set the clock going again. After a win it must not, or the
    // 2.5 seconds below would cost two ticks.
    if (isPause) {
      Tap(Ui().pause.resumeButton);
    } else {
      Profile().itemAdd.HideItemAddPopup();
    }
    game->Run(2.5f);
    EXPECT_EQ(Board().leftTime, leftTime);
    AwaitPopup(Ui().clear);
    EXPECT_EQ(Board().leftTime, leftTime);
  }
}

TEST_F(StageFlow, MissionStepsShareThePileTheScoreAndTheLimit) {
  // The first step's limit serves the whole stage, and the 30 turns of the later steps are not
  // granted. Two turns become 1 after the first win; the second win uses that one up and is given
  // one back.
  Play(plainStage, {YellowStep(Turn, 2, 3), YellowStep(Turn, 30, 3), YellowStep(Turn, 30, 6)});
  const Handle<Ball> topBall = Board().ballList.back();
  for (int step : {1, 2}) {
    PlayTurn();
    AwaitPlay();
    EXPECT_EQ(Board().missionStep, step);
    EXPECT_EQ(Ui().limit.leftTurn.Text(), "1") << "even a step won with the last turn leaves one";
    EXPECT_EQ(Profile().Score(), 30 * step);
  }
  EXPECT_TRUE(topBall);
  EXPECT_EQ(Stars(plainStage), 0);

  PlayTurn();
  Tap(Ui().continueOffer.giveUpButton);
  Tap(Ui().gameOver.buttonRetry);
  AwaitPlay();
  EXPECT_EQ(Board().missionStep, 0);
  EXPECT_EQ(Board().leftTurn, 2);
}

TEST_F(StageFlow, ALaterStepNeedsNoLessonToOpenPlayAndStartTheClock) {
  for (const int stageNum : {1, 103}) {
    Play(stageNum, {YellowStep(Time, 9, 9), YellowStep(Time, 9, 9)});
    Master().win.TestWin();
    ASSERT_TRUE(game->RunUntil([] { return Board().missionStep == 1; }));
    AwaitPlay();
    game->Run(2.5f);
    EXPECT_EQ(Board().leftTime, 7) << "stage " << stageNum;
  }
}

TEST_F(StageFlow, ATimeBombLosesTheStageForGoodUnlessItsTurnWonIt) {
  for (const bool isWinningTurn : {false, true}) {
    StageInfo step = YellowStep(Turn, 20, isWinningTurn ? 3 : 30);
    // One blue time bomb whose count of 1 runs out with the first turn. A goal of 3 is met by that
    // same turn and the win counts; a goal of 30 is not, and the loss comes without an offer to
    // continue.
    step.timeBombCounts[Index(BallType::Blue)] = step.timeBombStart = step.timeBombHps[0] = 1;
    Play(plainStage, {step});
    ASSERT_EQ(Board().tBombList.size(), 1u);
    PlayTurn();
    EXPECT_TRUE(Board().tBombList.empty());
    game->Run(15);
    EXPECT_EQ(Ui().IsActivedClearPopup(), isWinningTurn);
    EXPECT_EQ(Ui().IsActivedGameOverPopup(), !isWinningTurn);
    EXPECT_FALSE(Ui().continueOffer.IsOpen());
    EXPECT_EQ(Stored(StoreKeys::failCount), isWinningTurn ? 0 : 1);
  }
}

TEST_F(StageFlow, ATimeBombThatTheWellIsAlreadyClearingNeverGoesOff) {
  StageInfo step = YellowStep(Turn, 20, 99);
  step.timeBombCounts[Index(BallType::Blue)] = step.timeBombStart = step.timeBombHps[0] = 1;
  Play(plainStage, {step});
  ASSERT_EQ(Board().tBombList.size(), 1u);
  Master().well.spawner.KillBall(*Board().tBombList.front());  // As a blast under way does.
  // The turn still counts, 20 to 19, but a bomb that is already dying must not lose the stage when
  // its count would run out.
  Master().limits.FinishTurn();
  EXPECT_EQ(Board().leftTurn, 19);
  EXPECT_EQ(Board().retryCount, 0);
  EXPECT_FALSE(Board().isWaitGameOver);
}

TEST_F(StageFlow, OnATimeStageATimeBombCountsSecondsAndEndsThePlayEarly) {
  StageInfo step = YellowStep(Time, 30, 99);
  step.timeBombCounts[Index(BallType::Blue)] = step.timeBombStart = 1;
  step.timeBombHps[0] = 2;
  Play(plainStage, {step});
  ASSERT_EQ(Board().tBombList.size(), 1u);
  game->Run(2.5f);
  EXPECT_TRUE(Board().tBombList.empty());
  AwaitPopup(Ui().gameOver);
  EXPECT_FALSE(Ui().continueOffer.IsOpen());
  EXPECT_GT(Board().leftTime, 20);
}

TEST_F(StageFlow, LeavingTheStageStopsItsClock) {
  Play(plainStage, {YellowStep(Time, 30, 99)});
  game->Run(2.5f);
  Master().EndStage();
  const int leftTime = Board().leftTime;
  game->Run(5);
  EXPECT_EQ(Board().leftTime, leftTime);
  EXPECT_FALSE(Board().isWaitGameOver);
}

TEST_F(StageFlow, AnAllClearStageThatEndsInTwoWaysAtOnceIsLostOnce) {
  StageInfo step = YellowStep(Turn, 1, 0);
  step.clearStarGoals[Index(BallType::Yellow)] = 1;
  Play(plainStage, {step});
  // DrawChain instead of PlayTurn, because the wait for the game over must be caught before time
  // runs on. The calls below fall within that wait, and still one loss is counted.
  DrawChain();
  ASSERT_TRUE(Board().isWaitGameOver);
  Master().loss.BarContinue();
  Master().well.flow.GameSetReady();  // As the hint does when nothing is left to link.
  game->Run(5);
  EXPECT_TRUE(Ui().IsActivedGameOverPopup());
  EXPECT_EQ(Stored(StoreKeys::failCount), 1);
}

TEST_F(StageFlow, TheFirstReadyItemLengthensTheLimitAndIsPaidIfTheGoldCoversIt) {
  struct Case {
    LimitType type;
    int gold, goldAfter, limit;
  };
  for (const auto [type, gold, goldAfter, limit] :
       {Case{Turn, 250, 50, 25}, {Time, 150, 150, 35}}) {
    Preset(StoreKeys::gold, gold);
    Enter(plainStage, {YellowStep(type, 20, 99)});
    // The item must be chosen after entering but before play opens, hence Enter and not Play. It
    // adds 5 turns or 15 seconds and costs 200: 250 gold becomes 50, while 150 stays untouched and
    // the limit grows all the same.
    Profile().SetReadyItem(0, true);
    AwaitPlay();
    EXPECT_EQ(type == Turn ? Board().leftTurn : Board().leftTime, limit);
    EXPECT_EQ(Profile().wallet.Gold(), goldAfter);
    EXPECT_FALSE(Profile().IsReadyItems()[0]);
  }
}

TEST_F(StageFlow, AShakeCostsATurnAfterTheFirstStagesUnlessItsButtonGlows) {
  struct Case {
    int stageNum;
    bool isGlowing;
    int turnsLeft;
  };
  for (const auto [stageNum, isGlowing, turnsLeft] :
       {Case{8, false, 9}, {12, false, 8}, {12, true, 9}}) {
    Play(stageNum, {YellowStep(Turn, 9, 99)});
    Ui().shake.SetActiveForceButtonEffect(isGlowing);
    Tap(Ui().shake.buttonForce);
    EXPECT_EQ(Board().leftTurn, turnsLeft) << "stage " << stageNum;
  }
}

TEST_F(StageFlow, ARankedGameOffersOneContinueAndKeepsANewRecord) {
  const IntKey record = StoreKeys::rankRecords[Index(RankGameType::TurnLink)];
  Preset(StoreKeys::gold, 2000);
  Preset(record, 3);
  Play(DataMaster::firstRankStage + Index(RankGameType::TurnLink), {YellowStep(Turn, 1, 0)});
  EXPECT_EQ(Ui().rankGoal.link.best.Text(), "3");
  EXPECT_TRUE(Ui().linkGauge.IsShown());
  for (Ball* ball : Board().ballList) ball->ChangeBallType(BallType::Yellow);
  PlayTurn();
  Tap(Ui().continueOffer.goldButton);
  AwaitPlay();
  EXPECT_EQ(Profile().wallet.Gold(), 1000);

  // The counters of a ranked game run on behind its offer, and the continue starts them afresh.
  game->Run(1.5f);
  const int hintTime = Board().autoFindTime;
  game->Run(2);
  // Two seconds must take exactly two off the hint's counter; an old counter still running beside
  // the new one would take more. The limit on the shown score's climb below checks its counter
  // likewise.
  EXPECT_EQ(Board().autoFindTime, hintTime - 2);
  const int shownScore = Ui().status.UiScore();
  Profile().AddScore(100000);
  game->Run(0.1f);
  EXPECT_LE(Ui().status.UiScore() - shownScore, 3 * 1024);

  // This chain and four more turns use up the five that the continue gave. No second offer comes,
  // and the longest chain, 5, replaces the record of 3.
  DrawChain(5);
  game->Run(2);
  for (int turn = 0; turn < 4; ++turn) PlayTurn();
  AwaitPopup(Ui().rankClear);
  EXPECT_EQ(Stored(record), 5);
  EXPECT_EQ(Stored(StoreKeys::failCount), 0);
  EXPECT_EQ(Profile().wallet.Gold(), 1000);
}

TEST_F(StageFlow, ARankedResultNoBetterThanTheRecordKeepsIt) {
  const IntKey record = StoreKeys::rankRecords[Index(RankGameType::TimeScore)];
  Preset(record, 5000);
  Preset(StoreKeys::rankRecords[Index(RankGameType::TimeLink)], 17);
  Play(DataMaster::firstRankStage + Index(RankGameType::TimeScore), {YellowStep(Time, 3, 0)});
  EXPECT_EQ(Ui().rankGoal.score.best.Text(), "5000");
  EXPECT_EQ(Ui().rankGoal.link.best.Text(), "0") << "another mode's record is not this game's";
  Profile().SetScore(5000);
  ASSERT_TRUE(game->RunUntil([] { return Board().isWaitGameOver; }));
  // The time is up but the offer has not opened yet. A tap on pause in this gap must not bring up
  // the pause popup.
  Tap(Ui().status.pauseButton);
  AwaitPopup(Ui().continueOffer);
  EXPECT_FALSE(Ui().IsActivedPausePopup());

  Tap(Ui().continueOffer.giveUpButton);
  AwaitPopup(Ui().rankClear);
  EXPECT_FALSE(Ui().rankClear.objRankModeClearNew.IsShown());
  EXPECT_EQ(Stored(record), 5000);
}

TEST_F(StageFlow, AComboGameIsJudgedByItsBestComboNotTheLastOne) {
  const IntKey record = StoreKeys::rankRecords[Index(RankGameType::Combo)];
  Preset(record, 6);
  Play(DataMaster::firstRankStage + Index(RankGameType::Combo), {YellowStep(Time, 3, 0)});
  // comboCountTemp holds the best combo of the game and comboCount the latest, so the record rises
  // from 6 to 7 despite the 1.
  Board().comboCountTemp = 7;
  Board().comboCount = 1;
  Board().retryCount = 1;  // Its continue has been taken.
  AwaitPopup(Ui().rankClear);
  EXPECT_EQ(Stored(record), 7);
}

TEST(BonusBombs, GrowWithWhatIsLeftOfTheLimit) {
  // There are at most five bombs. Up to five units left give a small one each; from 7 on they turn
  // medium one after another until 16 makes all five medium, then large until 25. More than that
  // changes nothing.
  const std::pair<int, std::string_view> cases[] = {
      {0, ""},       {3, "SSS"},    {6, "SSSSS"},  {7, "MSSSS"},  {8, "MMSSS"},  {10, "MMSSS"},
      {11, "MMMSS"}, {12, "MMMMS"}, {14, "MMMMS"}, {16, "MMMMM"}, {17, "LMMMM"}, {20, "LLMMM"},
      {21, "LLLMM"}, {24, "LLLLM"}, {25, "LLLLL"}, {99, "LLLLL"}};
  for (const auto& [spare, expected] : cases) {
    std::string sizes;
    // Spells a size as a letter, which relies on BombType counting small, medium and large from 0.
    for (BombType size : BonusBombs(spare)) sizes += "SML"[Index(size)];
    EXPECT_EQ(sizes, expected) << spare << " to spare";
  }
}

}  // namespace
}  // namespace dw

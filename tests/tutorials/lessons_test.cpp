/*
 * Plays stages of the game as a player would and checks that each lesson shows, accepts and leaves
 * behind what it should. The tests start a stage with Enter or Play, move on with taps, strokes
 * and game time, and read the result from the shared board, view and profile. FollowUntil hands
 * the screen to a bot until a condition holds, and ExpectNothingLeftBehind is the common check
 * that the stage belongs to the player again. One test compares panel texts without a game. The
 * last suite interrupts lessons at chosen steps and then resumes, restarts or leaves the stage.
 */
#include <fmt/core.h>

#include "bot/bot.h"
#include "data/text_master.h"
#include "rules/stage_test.h"
#include "sprites/lesson_panels.h"
#include "tutorials/dead_end.h"
#include "tutorials/panel_texts.h"

namespace dw {
namespace {

// A failed ASSERT inside one of these helpers ends that helper only; the test that called it goes
// on with its next line.
class LessonTest : public StageTest {
 protected:
  static TutorialView& View() { return Ui().tutorial; }
  static bool IsAt(TutorialStep step) { return Board().tutorialStep == step; }

  // Does what the screen asks for until the condition holds.
  void FollowUntil(const std::function<bool()>& isThere) {
    // The limit is 90 seconds of the game's own clock, counted from this call. The condition is
    // asked before each act, so the bot does nothing if it already holds.
    Bot bot(*game);
    for (const double end = game->Seconds() + 90; !isThere(); bot.Act()) {
      ASSERT_LT(game->Seconds(), end) << "still at step " << Index(Board().tutorialStep);
    }
  }
  // Open input is not taken as the end at once. Two seconds later the same question is asked
  // again, so that a lesson step which starts in between is played out as well.
  void FinishLesson() {
    FollowUntil([] { return Board().IsTakingInput() && !Board().isTutorialMission; });
    game->Run(2);
    FollowUntil([] { return Board().IsTakingInput() && !Board().isTutorialMission; });
  }
  // Call this after entering the stage. It taps away only an opening panel, then waits for both
  // the step and its hand, since the step can be reached before the hand is shown.
  void ReachGuidedLink(TutorialStep step) {
    if (Board().tutorialStep == TutorialStep::PanelShown) Tap(View().understoodButton);
    ASSERT_TRUE(game->RunUntil([&] { return IsAt(step) && View().hand.IsShown(); }));
    game->Run(3);
  }
  // The list points at the board's own pieces, so it is good only as long as those pieces exist.
  static BallList GlowingPieces() {
    BallList pieces;
    Board().ForEachPiece([&](Ball& ball) {
      if (ball.IsGlowing()) pieces.push_back(&ball);
    });
    return pieces;
  }

  void ExpectNothingLeftBehind() {
    // These are EXPECTs, not ASSERTs, so one run reports everything that a lesson left behind.
    EXPECT_TRUE(Board().IsTakingInput());
    EXPECT_FALSE(Board().isTutorialMission);
    EXPECT_FALSE(Master().well.scene.IsSelectBlack());
    EXPECT_FALSE(Master().well.items.IsUseItemMode());
    const Node* leftovers[] = {&View().hand,
                               &View().objTutoFrameButton,
                               &View().focusBox,
                               &View().objTutoMissionInfoFocusHand,
                               &Ui().objBlackFrame,
                               &Ui().objAllBlackFrame,
                               &Ui().missionInfo.objGameMissionInfoFrame,
                               &Ui().shake.objForceButtonHandEffect};
    for (int i = 0; const Node* node : leftovers)
      EXPECT_FALSE(node->IsShown()) << "leftover " << i++;
    // Hidden frames alone do not prove that the player is free, so the controls are asked as well.
    EXPECT_TRUE(game->IsReachable(Ui().shake.buttonForce));
    EXPECT_TRUE(game->IsReachable(Ui().status.pauseButton));
    for (const ItemButton* item : Ui().items.buttons)
      EXPECT_TRUE(game->IsReachable(item->objItemUseButton));
  }
};

TEST_F(LessonTest, EveryLessonHandsItsStageToThePlayer) {
  // The stages come from the lessons themselves, so a lesson added there is played here without a
  // change to this test.
  for (int stageNum : Lessons::StagesWithLesson()) {
    SCOPED_TRACE(testing::Message() << "stage " << stageNum);
    Enter(stageNum);
    FinishLesson();
    ExpectNothingLeftBehind();
  }
}

// The pictures that a stage's lesson shows in its first seconds, to a player who does nothing but
// tap its panels away.
TEST_F(LessonTest, EachStageShowsItsOwnPanelsInTurn) {
  using Pictures = std::vector<const Sprite*>;
  // Sprites are compared by address, so a panel passes only if it shows the very entry of the
  // resource table.
  const auto large = [](int panel) { return &ResourceManager::tutotialImage[panel]; };
  const auto small = [](int panel) { return &ResourceManager::tutotialImageSmall[panel]; };
  // clang-format off
  const std::pair<int, Pictures> stages[] = {
      {1, {small(0)}},   {2, {small(35)}},  {3, {large(4)}},    {4, {large(8)}},
      {6, {small(6)}},   {7, {large(46)}},  {10, {large(13), small(8)}},
      {13, {large(7), small(5)}},           {15, {large(15)}},  {16, {small(18)}},
      {18, {large(6), small(19)}},          {22, {}},           {23, {large(19), small(10)}},
      {28, {small(34)}}, {32, {large(28)}}, {42, {large(22), small(25)}},
      {49, {small(32)}}, {60, {small(25)}}, {70, {large(27), small(12)}},
      {106, {large(14), large(36)}},        {113, {large(24), small(26)}},
      {139, {large(35)}},                   {262, {large(31)}}};
  // clang-format on
  for (const auto& [stageNum, expected] : stages) {
    SCOPED_TRACE(testing::Message() << "stage " << stageNum);
    Enter(stageNum);
    Pictures shown;
    // Serves as the condition of RunUntil and takes notes on the side. A picture is noted only
    // when it differs from the last one, so a panel that stays up counts once, however often it is
    // asked.
    const auto notice = [&] {
      const Image& picture = View().imageTutorialText;
      if (picture.IsShown() && (shown.empty() || shown.back() != picture.GetSprite())) {
        shown.push_back(picture.GetSprite());
      }
      return game->IsReachable(View().understoodButton);
    };
    // Each wait gets only what is left of the twelve seconds. After a tap at second 5, the next
    // wait lasts 7 seconds at most.
    for (const double end = game->Seconds() + 12; game->Seconds() < end;) {
      if (game->RunUntil(notice, static_cast<float>(end - game->Seconds()))) {
        Tap(View().understoodButton);
      }
    }
    // Order counts too. Stage 22 expects an empty list, so there any picture at all is a failure.
    EXPECT_EQ(shown, expected);
  }
}

TEST(PanelTexts, JoinTheirLinesAndLeaveOutWhatHasNone) {
  using enum TextCode;
  // Puts a line break before each text but the first: Tutorial34 and Tutorial2 become two lines in
  // that order.
  const auto joined = [](std::initializer_list<TextCode> codes) {
    std::string text;
    for (TextCode code : codes) {
      text += (text.empty() ? "" : "\n") + TextMaster::GetText(code, LanguageType::English);
    }
    return text;
  };
  const std::pair<int, std::string> large[] = {{0, joined({Tutorial34, Tutorial2})},
                                               {19, joined({Tutorial10})},
                                               {28, joined({Tutorial27, Tutorial28, Tutorial29})},
                                               {21, ""},
                                               {47, ""},
                                               {60, ""}};
  // A large panel without words yields an empty string, not a missing value.
  for (const auto& [step, text] : large) {
    EXPECT_EQ(LargePanelText(step, LanguageType::English), text) << step;
  }
  EXPECT_EQ(SmallPanelText(24, LanguageType::English), joined({Tutorial35, Tutorial2}));
  EXPECT_EQ(SmallPanelText(9, LanguageType::English), joined({Tutorial6}));
  // Small panels differ here: number 5 has no text at all, which is not the same as an empty one.
  EXPECT_EQ(SmallPanelText(5, LanguageType::English), std::nullopt);
}

TEST_F(LessonTest, GuidedLinksAreReallyDrawnAndNothingElseIsAccepted) {
  const std::pair<int, TutorialStep> links[] = {{1, TutorialStep::FirstLink},
                                                {16, TutorialStep::SaucerLink},
                                                {23, TutorialStep::WebLink},
                                                {32, TutorialStep::ReaperLink},
                                                {42, TutorialStep::JailLink}};
  // Five stages with twenty seeds each make a hundred boards, so a link that works only on a lucky
  // board is found.
  for (const auto& [stageNum, step] : links) {
    // The loop counts in the fixture's own options, so the seed is set before Enter starts the
    // stage.
    for (options.seed = 1; options.seed <= 20; ++options.seed) {
      SCOPED_TRACE(testing::Message() << "stage " << stageNum << ", seed " << options.seed);
      Enter(stageNum);
      ReachGuidedLink(step);
      // Only glowing pieces are offered, so an empty stroke means that the lesson lights up pieces
      // which cannot be linked as it asks.
      const BallList stroke = FindAcceptedStroke(step, GlowingPieces());
      ASSERT_FALSE(stroke.empty());

      // The same stroke without its last piece must be refused.
      Draw({stroke.begin(), stroke.end() - 1});
      game->Run(1);
      ASSERT_TRUE(IsAt(step)) << "one piece short";
      // The refusal must also keep the lesson's darkness and glow, or the player would lose the
      // hint.
      EXPECT_TRUE(Master().well.scene.IsSelectBlack() && stroke.front()->IsGlowing());
      Draw(stroke);
      EXPECT_TRUE(IsAt(Next(step)));
      // One turn is gone after two strokes, so the refused one was free. With a limit of 20, 19
      // must be left.
      EXPECT_EQ(Board().leftTurn, Master().stage().limit - 1);
    }
  }
}

// The hand slides along the way that the stroke should take, from its first piece to its last.
TEST_F(LessonTest, TheHandOfAGuidedLinkRunsBetweenItsOwnTwoPieces) {
  // The kind is checked before the number, so a piece that is no colour ball never matches by its
  // number alone.
  const auto numbered = [](int num) {
    return [num](const Ball& ball) { return ball.IsColorBall() && ball.BallNum() == num; };
  };
  const auto saucer = [](const Ball& ball) { return ball.BallType() == BallType::UFO; };
  using IsPiece = std::function<bool(const Ball&)>;
  const std::tuple<int, TutorialStep, IsPiece, IsPiece> links[] = {
      {1, TutorialStep::FirstLink, numbered(2), numbered(4)},
      {16, TutorialStep::SaucerLink, saucer, numbered(2)},
      {23, TutorialStep::WebLink, numbered(4), numbered(2)},
      {32, TutorialStep::ReaperLink, numbered(17), numbered(21)},
      {42, TutorialStep::JailLink, saucer, numbered(3)}};
  for (const auto& [stageNum, step, isFrom, isTo] : links) {
    SCOPED_TRACE(testing::Message() << "stage " << stageNum);
    Enter(stageNum);
    ReachGuidedLink(step);
    std::vector<Vec2> path;
    // The condition is always false, so this runs the full 3.2 seconds and records the glove's
    // position each time it is asked.
    game->RunUntil([&] { return path.push_back(View().hand.glove.CanvasPosition()), false; }, 3.2f);

    // The hand jumps back to the start of its way once it has reached the end.
    std::size_t jump = 1;
    // Finds the longest step between two neighbouring samples. For positions 0, 10, 20, 0 the
    // steps are 10, 10 and 20, so jump is 3: sample 2 is the end of the way and sample 3 its
    // start.
    for (std::size_t i = 1; i < path.size(); ++i) {
      if (Distance(path[i], path[i - 1]) > Distance(path[jump], path[jump - 1])) jump = i;
    }
    // Pieces live in world coordinates and the glove was recorded on the canvas, so each piece is
    // converted before distances are compared.
    const auto nearest = [&](Vec2 point) {
      const auto distance = [&](const Ball* ball) {
        return Distance(Screen::WorldToCanvas(ball->Pos()), point);
      };
      std::vector<Ball*> pieces;
      Board().ForEachPiece([&](Ball& ball) { pieces.push_back(&ball); });
      return *std::ranges::min_element(pieces, {}, distance);
    };
    // The start is the sample after the jump and the end the one before it, which is why the
    // indices seem to run backwards.
    EXPECT_TRUE(isFrom(*nearest(path[jump])));
    EXPECT_TRUE(isTo(*nearest(path[jump - 1])));
  }
}

TEST_F(LessonTest, DemonstrationsAreReallyDrawnAndLeaveTheRealStageWhole) {
  const std::pair<int, TutorialStep> demonstrations[] = {{4, TutorialStep::BossDemoLink},
                                                         {15, TutorialStep::SaucerDemoLink}};
  for (const auto& [stageNum, step] : demonstrations) {
    SCOPED_TRACE(testing::Message() << "stage " << stageNum);
    Enter(stageNum);
    // Nothing is touched for twelve seconds, so the lesson has to reach its demonstration by
    // itself.
    game->Run(12);
    ASSERT_TRUE(IsAt(step));
    // Here the candidates are the whole ball list, not just the glowing pieces as in a guided
    // link.
    Draw(FindAcceptedStroke(step, Board().ballList));
    EXPECT_TRUE(IsAt(Next(step)));

    FollowUntil([] { return Board().IsTakingInput() && !Board().isTutorialMission; });
    // The points of the demonstration are kept, while turns, boss and saucer goal must stand as if
    // nothing had been played.
    EXPECT_GE(Profile().Score(), 3000);
    EXPECT_EQ(Board().leftTurn, Master().stage().limit);
    EXPECT_EQ(Board().bossHp, Master().stage().bossHp);
    EXPECT_EQ(Master().goals.LeftCount(GoalType::UFO), Master().stage().GetUFOGoalCount());
    // The number is padded to four digits, so stage 4 looks for 0004stage_Start. One visit to such
    // a stage logs two starts.
    EXPECT_EQ(TimesLogged(fmt::format("{:04}stage_Start", stageNum)), 2);
  }
}

TEST_F(LessonTest, AGuidedLinkThatCannotBeDrawnIsSkipped) {
  Enter(1);
  ReachGuidedLink(TutorialStep::FirstLink);
  // The piece is taken from its place and locked elsewhere, so the stroke that the hand shows can
  // no longer be drawn.
  Ball& target = *GlowingPieces().front();
  target.MoveTo({2, 3.5f});
  target.SetLockPosition(true);
  Tap(View().understoodButton);
  game->Run(2);
  // A score of zero shows that the lesson gave up the link and did not draw it for the player.
  EXPECT_EQ(Profile().Score(), 0);
  ExpectNothingLeftBehind();
}

TEST_F(LessonTest, AGuidedLinkWithoutItsPiecesIsSkipped) {
  // On its usual board this link runs from piece 17 to piece 21. The lesson must end within four
  // seconds instead of waiting for a stroke that cannot come.
  Enter(32, {YellowStep(LimitType::Turn, 9, 99)});
  Tap(View().understoodButton);
  game->Run(4);
  ExpectNothingLeftBehind();
}

TEST_F(LessonTest, ANewBombIsExplainedOnceAndOnlyItCanBeTouched) {
  Play(2, {YellowStep(LimitType::Turn, 9, 999)});
  DrawChain(6);
  ASSERT_TRUE(game->RunUntil([] { return View().hand.IsTapping(); }));
  game->Run(2);
  EXPECT_TRUE(game->Sees(Profile().Text(TextCode::Tutorial3)));
  const int score = Profile().Score();
  // Tries the last three pieces of the list while the bomb waits to be tapped. An unchanged score
  // shows that the stroke was not taken.
  Draw({Board().ballList.end() - 3, Board().ballList.end()});
  game->Run(1);
  EXPECT_EQ(Profile().Score(), score);

  // The tap goes where the hand points, so this also checks that the hand points at the bomb.
  game->Tap(View().hand.CanvasPosition());
  game->Run(4);
  EXPECT_EQ(game->devices.sound.TimesPlayed("bombSE.0"), 1);
  ExpectNothingLeftBehind();
  // A second chain of the same length must bring no second lesson.
  DrawChain(6);
  game->Run(1);
  ExpectNothingLeftBehind();
}

// Each size is explained once on any stage, and three times at most in one stage; stages 1, 4 and 5
// explain their first bomb even when its size has been explained before.
TEST_F(LessonTest, ABombIsExplainedOnlyWhileItsSizeIsNewOrItIsTheFirstOfSomeStages) {
  using enum BombType;
  struct Case {
    int stageNum;
    // Applies to all sizes at once, not just to those that the case makes.
    bool isSizeSeen;
    std::vector<std::pair<BombType, bool>> bombs;  // Made in turn, and whether it is explained.
  };
  const Case cases[] = {
      {2, false, {{BombS, true}, {BombS, false}, {BombM, true}}},
      {2, true, {{BombS, false}, {BombXL, false}}},
      {5, true, {{BombS, true}, {BombS, false}, {BombM, false}}},
      {2, false, {{BombS, true}, {BombM, true}, {BombL, true}, {BombXL, false}}},
      {plainStage, false, {{BombS, false}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << test.stageNum << ", seen " << test.isSizeSeen);
    // Zero is written too, so that no case depends on what an earlier one stored. This has to
    // happen before the stage starts.
    for (IntKey key : StoreKeys::tutoBombs) Preset(key, test.isSizeSeen ? 1 : 0);
    Play(test.stageNum, {YellowStep(LimitType::Turn, 9, 999)});
    // The fourth case shows the limit: BombS, BombM and BombL use up the three lessons, so BombXL
    // is not explained although its size is new.
    for (const auto& [size, isExplained] : test.bombs) {
      // Looked up anew for each bomb, because the explosion before it may have changed the board.
      const auto bare = std::ranges::find_if(Board().ballList, &Ball::IsBareColorBall);
      ASSERT_NE(bare, Board().ballList.end());
      Master().well.bombs.CreateBomb(**bare, size, false);
      game->Run(1.5f);
      ASSERT_EQ(View().hand.IsTapping(), isExplained) << Index(size);
      // Without a lesson there is no hand to follow, so the bomb simply stays on the board.
      if (!isExplained) continue;
      game->Tap(View().hand.CanvasPosition());
      game->Run(3);
      ASSERT_TRUE(Board().IsTakingInput());
    }
  }
}

TEST_F(LessonTest, NeitherALateReminderNorItsOwnWordsHideANewBomb) {
  Enter(1);
  // Unlike FinishLesson, this does not wait a second time, so the bomb appears while a late
  // reminder could still come.
  FollowUntil([] { return Board().IsTakingInput() && !Board().isTutorialMission; });
  Master().well.bombs.CreateBomb(*Board().ballList.back(), BombType::BombS, false);
  game->Run(4);
  EXPECT_TRUE(View().hand.IsTapping());
  EXPECT_TRUE(game->Sees(Profile().Text(TextCode::Tutorial3)));
  // The words must keep their distance from the bomb that they explain: a hand at 500 passes with
  // the text at 330 but not at 350.
  EXPECT_GT(View().hand.CanvasPosition().y - View().textTutorialDesc.CanvasPosition().y, 160);
}

TEST_F(LessonTest, TheWinningChainsBombHasNoLessonOverTheResult) {
  // Stage 5 explains its first bomb even when the size is known, so a missing lesson here is due
  // to the win alone.
  Play(5, {YellowStep(LimitType::Turn, 9, 6)});
  DrawChain(6);
  // The wait has to run out: for fifteen seconds neither a lesson frame nor a playable board may
  // appear.
  EXPECT_FALSE(
      game->RunUntil([] { return Ui().IsActivedTutorialFrame() || Board().isPlayable; }, 15));
  EXPECT_TRUE(Ui().IsActivedClearPopup());
}

TEST_F(LessonTest, TheChestBombGoesOffOnceHoweverFastItsPanelIsTappedAway) {
  Enter(3);
  ASSERT_TRUE(game->RunUntil([] { return Master().lessons.IsActiveTutoFrameButton(); }));
  // The panel is dismissed in the first moment in which its button is active.
  game->PressBackKey();
  game->Run(3);
  // Closing the panel must not free the board, because the bomb still waits for its tap.
  EXPECT_FALSE(Board().isPlayable);
  game->Tap(View().hand.CanvasPosition());
  game->Run(4);
  EXPECT_EQ(game->devices.sound.TimesPlayed("bombSE.2"), 1);
  ExpectNothingLeftBehind();
}

TEST_F(LessonTest, TheFrogLessonLaysItsBlockWithoutDoublingAFrog) {
  Enter(113);
  AwaitPlay();
  const BallList& balls = Board().ballList;
  EXPECT_TRUE(balls[23]->isCoverFrog && balls[31]->isCoverFrog && balls[39]->isCoverFrog);
  // A frog entered twice would make the list longer than the number of covered pieces, for example
  // four entries for three pieces.
  EXPECT_EQ(std::ssize(Board().frogList), std::ranges::count_if(balls, &Ball::isCoverFrog));
}

TEST_F(LessonTest, TheBombItemLessonCostsNothingAndLeavesAGift) {
  Enter(22);
  FinishLesson();
  EXPECT_EQ(game->devices.sound.TimesPlayed("bombSE.3"), 1);
  // A bomb has gone off and the count is still 1, so the lesson did not take it from the player's
  // stock.
  EXPECT_EQ(Ui().items.buttons[Index(ItemType::Bomb)]->textItemCount.Text(), "1");
}

TEST_F(LessonTest, TheRainbowIsExplainedOnlyTheFirstTime) {
  Preset(StoreKeys::items[Index(ItemType::Rainbow)], 2);
  Play(plainStage, {YellowStep(LimitType::Turn, 9, 99)});
  Tap(Ui().items.buttons[Index(ItemType::Rainbow)]->objItemUseButton);
  // The first tap only opens the explanation; the item is selected once the panel is gone.
  EXPECT_FALSE(Master().well.items.IsUseItemMode());
  Tap(View().understoodButton);
  game->Run(1);
  EXPECT_EQ(Master().well.items.Selected(), ItemType::Rainbow);
  // Selecting an item does not use it up, so both are still there.
  EXPECT_EQ(Profile().wallet.ItemCount(ItemType::Rainbow), 2);

  // Shows that the explanation is remembered beyond the running game: after a restart the same tap
  // selects the item at once.
  game->Restart();
  game->EnterStage(plainStage);
  AwaitPlay();
  Tap(Ui().items.buttons[Index(ItemType::Rainbow)]->objItemUseButton);
  EXPECT_EQ(Master().well.items.Selected(), ItemType::Rainbow);
}

TEST_F(LessonTest, TheClockOfALessonOnTimeWaitsForThePlayer) {
  for (int stageNum : {103, 106}) {
    Enter(stageNum);
    game->Run(20);
    // Twenty seconds under the lesson must not cost a single one of the limit.
    EXPECT_EQ(Board().leftTime, Master().stage().limit);
    FinishLesson();
    // Read after the lesson, so that the three seconds below measure the running clock alone.
    const int leftTime = Board().leftTime;
    game->Run(3);
    EXPECT_EQ(Board().leftTime, leftTime - 3);
  }
}

TEST_F(LessonTest, AStageLostUnderItsPanelIsContinuedWithoutTheLesson) {
  // Exactly the price of one continue, so the offer can be paid in gold.
  Preset(StoreKeys::gold, DataMaster::continueValue);
  // The clock of this stage runs on under its panel, so a limit of three seconds loses it without
  // a touch.
  Enter(13, {YellowStep(LimitType::Time, 3, 99)});
  AwaitPopup(Ui().continueOffer);
  Tap(Ui().continueOffer.goldButton);
  AwaitPlay();
  ExpectNothingLeftBehind();
}

TEST_F(LessonTest, ALessonThatEndsBehindThePausePopupLeavesTheStagePaused) {
  Enter(13, {YellowStep(LimitType::Time, 60, 99)});
  AwaitPlay();
  Tap(View().understoodButton);
  // The back key follows the tap directly, so the lesson is still closing when the popup opens.
  // Its end must not set the board playable behind the popup.
  game->PressBackKey();
  ASSERT_TRUE(Ui().IsActivedPausePopup());
  game->Run(3);
  EXPECT_FALSE(Board().isPlayable);
}

// A stage of each kind of lesson, and the step at which the lesson is interrupted.
class InterruptedLesson : public LessonTest,
                          public testing::WithParamInterface<std::pair<int, TutorialStep>> {
 protected:
  // The bot plays up to the wanted step, and seven more seconds let that step unfold before it is
  // interrupted.
  void SetUp() override {
    const auto [stageNum, step] = GetParam();
    Enter(stageNum);
    FollowUntil([&] { return IsAt(step); });
    game->Run(7);
  }

  // The back key first takes a panel away, and a frozen stage can't be paused.
  void Pause() {
    // A press may be spent on a panel, so up to three are tried, with a short wait for the popup
    // after each.
    for (int press = 0; press < 3 && !Ui().IsActivedPausePopup(); ++press) {
      game->PressBackKey();
      game->Run(0.6f);
    }
    ASSERT_TRUE(Ui().IsActivedPausePopup());
  }
};

TEST_P(InterruptedLesson, GoesOnAfterAPause) {
  // Noted before the pause, since not every step has a hand. It is compared right after the popup
  // closes, with no game time in between.
  const bool hadHand = View().hand.IsShown();
  Pause();
  game->Run(3);
  game->PressBackKey();
  EXPECT_EQ(View().hand.IsShown(), hadHand);
  FinishLesson();
  ExpectNothingLeftBehind();
}

TEST_P(InterruptedLesson, StartsAgainOnARetry) {
  Pause();
  Tap(Ui().pause.restartButton);
  game->Run(1);
  // One second after the restart the old lesson's frame must be gone, before the new lesson gets
  // to the same step again.
  EXPECT_FALSE(Ui().IsActivedTutorialFrame());
  FollowUntil([&] { return IsAt(GetParam().second); });
  FinishLesson();
  ExpectNothingLeftBehind();
}

TEST_P(InterruptedLesson, LeavesNoTraceInTheNextStage) {
  Pause();
  Tap(Ui().pause.mapButton);
  game->Run(3);
  EXPECT_FALSE(View().IsShown());
  // No lesson is expected in stage 8, so whatever shows there comes from the stage before.
  game->EnterStage(8);
  AwaitPlay();
  EXPECT_FALSE(Ui().IsActivedTutorialFrame());
  ExpectNothingLeftBehind();
}

// Tests are named after the stage alone, such as Stage13. Names must be unique within a suite, so
// a second pair for one stage needs a different naming rule.
INSTANTIATE_TEST_SUITE_P(Lessons, InterruptedLesson,
                         testing::ValuesIn(std::vector<std::pair<int, TutorialStep>>{
                             {1, TutorialStep::FirstLink},
                             {4, TutorialStep::BossDemoLink},
                             {13, TutorialStep::PanelShown},
                             {15, TutorialStep::SaucerDemoBomb1},
                             {20, TutorialStep::MissionShown},
                             {22, TutorialStep::BombItemTarget},
                             {42, TutorialStep::JailLink},
                             {103, TutorialStep::FocusShown},
                             {139, TutorialStep::ShakeIntro}}),
                         [](const auto& info) { return fmt::format("Stage{}", info.param.first); });

}  // namespace
}  // namespace dw

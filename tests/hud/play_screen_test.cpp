/*
 * Plays stages in a headless game and checks the play screen and its popups as a player meets
 * them: where controls stand, how numbers run, what can be tapped and what is shown when. Each
 * test builds its own game and calls Begin before it touches the UIManager, GameMaster or profile
 * singletons. Popups are reached either by taps and spent turns or by calling their show methods
 * directly, and timing is checked by running the game clock between two looks.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/audio_manager.h"
#include "hud/count_up.h"
#include "hud/ui_manager.h"
#include "profile/player_info_manager.h"
#include "profile/ready_item_row.h"
#include "rules/game_master.h"
#include "shots/hud_scenes.h"
#include "sprites/banners.h"
#include "sprites/goal_icons.h"
#include "sprites/hud_captions.h"
#include "sprites/tips.h"

namespace dw {
namespace {

using namespace HudScenes;
using namespace ResourceManager;
using testing::ElementsAre;

UIManager& Ui() { return *UIManager::GetInstance(); }
PlayerInfoManager& Profile() { return *PlayerInfoManager::GetInstance(); }

// Each text that the label shows in turn, after the one it shows now.
std::vector<std::string> Watch(HeadlessGame& game, const Label& label, float seconds) {
  // The text on show now goes in first, to have something to compare with, and is left out of the
  // result. Labels are read once a frame, so only texts that last until the next look are listed.
  std::vector<std::string> texts{label.Text()};
  for (const double end = game.Seconds() + seconds; game.Seconds() < end; game.Frame()) {
    if (label.Text() != texts.back()) texts.push_back(label.Text());
  }
  return {texts.begin() + 1, texts.end()};
}

// Spends the last turn, turns down the offer that follows and waits for the game over popup. A
// failed ASSERT leaves only this function, so the calling test would run on.
void GiveUp(HeadlessGame& game) {
  GameMaster::GetInstance()->limits.SetLeftTurn(1);
  GameMaster::GetInstance()->limits.FinishTurn();
  ASSERT_TRUE(game.Tap(Ui().continueOffer.giveUpButton));
  ASSERT_TRUE(game.RunUntil([] { return Ui().IsActivedGameOverPopup(); }));
}

TEST(PlayScreenTest, TheControlsStandWhereTheLessonsPointOnEveryScreen) {
  for (const PixelSize size : {PixelSize{720, 1280}, {1080, 2520}, {1536, 2048}}) {
    HeadlessGame::Options options = With({ChestStage()});
    options.size = size;
    HeadlessGame game(options);
    Begin(game);
    // Offsets are taken from the play frame, so one pair of numbers per control holds for all
    // three screen shapes.
    const Vec2 frame = Ui().playFrame.CanvasPosition();
    const Button& bombItem = Ui().items.buttons[Index(ItemType::Bomb)]->objItemUseButton;
    EXPECT_LT(Distance(bombItem.CanvasPosition(), frame + Vec2{135, -482.5f}), 10);
    EXPECT_LT(Distance(Ui().limit.card.CanvasPosition(), frame + Vec2{-215, 575}), 10);
    EXPECT_TRUE(game.IsReachable(bombItem));
    EXPECT_TRUE(game.IsReachable(Ui().status.pauseButton));
  }
}

TEST(PlayScreenTest, NumbersCountUpInShrinkingStepsAndTheLimitCountsDownInTwos) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  Label& label = Ui().status.textMission;
  // The first step shows as soon as the effect starts, so Watch doesn't report 16. Steps are 16 up
  // to 80, 4 up to 92, 2 up to 96 and then 1, shrinking with the distance left.
  Ui().Start(PlayScoreUpEffect(label, 0, 100));
  EXPECT_EQ(label.Text(), "16");
  EXPECT_THAT(Watch(game, label, 1), ElementsAre("32", "48", "64", "80", "84", "88", "92", "94",
                                                 "96", "97", "98", "99", "100"));
  // From 7 the twos lead to 1, and the last step stops at 0 instead of -1.
  Ui().limit.DrawLeftTurn(7);
  Ui().limit.ShowLimitDiscount();
  EXPECT_THAT(Watch(game, Ui().limit.leftTurn, 2), ElementsAre("5", "3", "1", "0"));
}

TEST(PlayScreenTest, MarksFollowTheStroke) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  PlayfieldMarks& marks = Ui().marks;
  // The picture changes at exactly 8 and 15: 7 still gives 0 and 14 still gives 2, while 40 keeps
  // the picture of 15.
  for (const auto& [length, bomb] : {std::pair{6, 0}, {7, 0}, {8, 1}, {14, 2}, {15, 3}, {40, 3}}) {
    marks.SetBombBornExpect(length, {});
    EXPECT_TRUE(marks.ImageBornBomb.Shows(iconBombBornSprite[bomb])) << length;
  }
  marks.SetBombBornExpect(5, {});
  EXPECT_FALSE(marks.ImageBornBomb.IsShown());

  marks.DrawScoreUpExpect(170, {3, 0}, BallType::Blue);
  EXPECT_EQ(marks.scoreUpValue.Text(), "+170");
  // The x asked for is 3, but the label is held at 2.2 times 128, or 281.6, nearer the middle.
  EXPECT_FLOAT_EQ(marks.scoreUpValue.CanvasPosition().x, 2.2f * 128);
  marks.SetComboEffect(true, 1234);
  EXPECT_EQ(marks.imageComboTexts.Number(), 999);

  // A second hit keeps the boss's number up for a full second more.
  Ball& ball = *GameMaster::GetInstance()->board.ballList.front();
  // The hits come at 0 and 0.8 seconds. At 1.6 a one second timer from the first hit would have
  // run out, so seeing -3 shows that the second hit started it anew; at 1.9 it is over.
  for (const int damage : {1, 3}) {
    marks.ShowBossDamage(ball, damage);
    game.Run(0.8f);
  }
  EXPECT_TRUE(game.Sees("-3"));
  game.Run(0.3f);
  EXPECT_FALSE(game.Sees("-3"));
}

TEST(PlayScreenTest, PointsWonAtTheWallStayOnTheScreenAllTheWayToTheScore) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  Label& points = Ui().marks.scoreUpValue;
  for (const int score : {600, 12800}) {
    Ui().marks.DrawScoreUpExpect(score, {3, 0}, BallType::End);
    float right = 0;
    ASSERT_TRUE(game.RunUntil([&] {
      // Half the label's size put through ToCanvas gives its right edge with any scale included.
      // The largest value of the whole flight is kept, because a look at the end alone would miss
      // an overrun on the way.
      right = std::max(right, points.ToCanvas()(points.Layout().size / 2).x);
      return !points.IsShown();
    }));
    EXPECT_LE(right, 360) << score;
    EXPECT_EQ(points.position, (Vec2{310, 545}));
  }
}

TEST(PlayScreenTest, EachMissionStepIsDoneCurrentComingOrLocked) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  // A step past lastStep is locked; otherwise it is ticked if it lies before the current step and
  // marked if it is the current one. With step 1 and lastStep 0 the first is ticked and the second
  // is locked, not marked, which gives v/#/#/.
  for (const auto& [step, lastStep, expected] :
       {std::tuple{0, 0, "*/#/#/"}, {0, 1, "*//#/"}, {2, 2, "v/v/*/"}, {1, 0, "v/#/#/"}}) {
    Ui().status.SetMissionStepUI(step, lastStep);
    std::string shown;
    for (const auto& [lock, mark, tick] : Ui().status.steps) {
      if (lock.IsShown()) shown += '#';
      if (mark.IsShown()) shown += '*';
      if (tick.IsShown()) shown += 'v';
      shown += '/';
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST(PlayScreenTest, ACaptionIsKoreanForKoreanPlayersAlone) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  for (const auto& [language, caption] : {std::pair{LanguageType::Korean, &levelFailTextKR},
                                          {LanguageType::Japanese, &levelFailTextEN},
                                          {LanguageType::Spanish, &levelFailTextEN}}) {
    Profile().SetLanguage(Index(language));
    Ui().Init();
    EXPECT_EQ(Ui().banners.objMissionFailText.image.GetSprite(), caption);
  }
}

TEST(StagePopupTest, ThePausePopupCoversTheBarsSwitchesSoundAndLeafsThroughTheTips) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  ASSERT_TRUE(game.Tap(Ui().status.pauseButton));
  EXPECT_FALSE(game.IsReachable(Ui().shake.buttonForce));
  ASSERT_TRUE(game.Tap(Ui().pause.soundButton));
  EXPECT_FALSE(AudioManager::GetInstance()->IsSEOn());
  EXPECT_TRUE(AudioManager::GetInstance()->IsMusicOn());

  ASSERT_TRUE(game.Tap(Ui().pause.tipButton));
  // Runs one page more than there are tips, so the last turn must come round to the first tip.
  for (std::size_t page = 0; page <= tipSprites.size(); ++page) {
    EXPECT_TRUE(Ui().tip.imageTipFrame.Shows(tipSprites[page % tipSprites.size()])) << page;
    ASSERT_TRUE(game.Tap(Ui().tip.nextButton));
  }
  ASSERT_TRUE(game.Tap(Ui().tip.closeButton));
  ASSERT_TRUE(game.Tap(Ui().pause.resumeButton));
  EXPECT_TRUE(game.IsReachable(Ui().shake.buttonForce));
  EXPECT_TRUE(GameMaster::GetInstance()->board.IsTakingInput());
}

TEST(StagePopupTest, OnlyNewStarsPopInAndTheButtonsComeAfterThem) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  ClearPopup& clear = Ui().clear;
  const auto shownStars = [&] {
    return std::ranges::count_if(clear.stars,
                                 [](auto& star) { return star.objImageClearStar.IsShown(); });
  };
  // Two stars are won and one was held before. The old star stands by 0.6 seconds without a
  // flight, the new one flies in by 0.8 and the third never shows.
  clear.ShowStageClearUI(3000, 5, 2, 1);
  game.Run(0.6f);
  EXPECT_EQ(shownStars(), 1);
  game.Run(0.2f);
  EXPECT_EQ(shownStars(), 2);
  EXPECT_FALSE(clear.stars[0].flyingStar.IsShown());
  EXPECT_TRUE(clear.stars[1].flyingStar.IsShown());
  EXPECT_FALSE(clear.nextButton.IsShown());
  game.Run(3);
  EXPECT_EQ(shownStars(), 2);
  EXPECT_TRUE(game.IsReachable(clear.nextButton));
  EXPECT_TRUE(game.Sees("3000"));
}

TEST(StagePopupTest, TheStarBoxCountsUpToTheStarsWonAndNoFurtherAtALowFrameRate) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  GameMaster::GetInstance()->win.TestWin();
  ASSERT_TRUE(game.RunUntil([] { return Ui().IsActivedClearPopup(); }));
  // The set keeps each text once and sorted, so a count past the stars won, such as 4 /3, would
  // stay in it as a fifth entry.
  std::set<std::string> counts;
  for (int frame = 0; frame < 60; ++frame) {
    counts.insert(Profile().topBar.view.textstarRewardGame.Text());
    game.Frame(0.08f);
  }
  EXPECT_THAT(counts, ElementsAre("0 /3", "1 /3", "2 /3", "3 /3"));
}

TEST(StagePopupTest, TheRankedResultShowsTheBetterOfResultAndRecord) {
  HeadlessGame game(With({ChestStage()}));
  Begin(game);
  RankClearPopup& popup = Ui().rankClear;
  popup.ShowRankStageClearUI(RankGameType::TurnScore, true, 1200, 900);
  EXPECT_EQ(popup.textRankModeClearBestScore.Text(), "1200");
  EXPECT_TRUE(popup.objRankModeClearNew.IsShown());
  popup.StartTweenAlphaRankNewMark();
  game.Run(0.4f);
  EXPECT_LT(popup.objRankModeClearNew.color.a, 1);

  // The new mark is still fading when the popup is shown again, so showing it has to put the alpha
  // back to 1.
  popup.ShowRankStageClearUI(RankGameType::TurnScore, false, 700, 1200);
  EXPECT_EQ(popup.textRankModeClearBestScore.Text(), "1200");
  EXPECT_FALSE(popup.objRankModeClearNew.IsShown());
  EXPECT_EQ(popup.imageRankModeClearMark.scale, Uniform(1));
  EXPECT_EQ(popup.objRankModeClearNew.color.a, 1);
}

TEST(StagePopupTest, TheContinueOfferShowsTheGoalsAndGivesThemBackHoweverItCloses) {
  // The gold is the price of one continue, so the first offer can be closed by buying; the second
  // is closed by Init.
  HeadlessGame game(With({ChestStage()}, DataMaster::continueValue));
  GameMaster& master = *GameMaster::GetInstance();
  const auto runOut = [&] {
    master.limits.SetLeftTurn(1);
    master.limits.FinishTurn();
    ASSERT_TRUE(game.RunUntil([] { return Ui().IsOpenContinuePopup(); }));
    EXPECT_EQ(Ui().goals.CanvasPosition(), Ui().continueOffer.card.CanvasPosition());
    EXPECT_TRUE(game.Sees("20"));
  };
  const auto expectGoalsInTheBar = [] {
    EXPECT_TRUE(Ui().goals.IsShown());
    EXPECT_EQ(Ui().goals.CanvasPosition(), HudLayout::goalCard);
  };
  Begin(game);
  runOut();
  ASSERT_TRUE(game.Tap(Ui().continueOffer.goldButton));
  ASSERT_TRUE(game.RunUntil([&] { return master.board.IsTakingInput(); }));
  expectGoalsInTheBar();
  runOut();
  Ui().Init();
  expectGoalsInTheBar();
}

TEST(StagePopupTest, RetryBoostersShareTheGoldAndTheDearOneAsksForAVideo) {
  HeadlessGame game(With({ChestStage()}, 250));
  Begin(game);
  GiveUp(game);
  const auto& offers = Ui().gameOver.readyItems.offers;
  ASSERT_TRUE(game.Tap(offers[0].button));
  ASSERT_TRUE(game.Tap(offers[1].button));
  EXPECT_TRUE(Profile().charge.IsActivedChargePopup());
  EXPECT_THAT(Profile().IsReadyItems(), ElementsAre(true, false, false));
  game.PressBackKey();

  // Switching the first off frees its gold.
  ASSERT_TRUE(game.Tap(offers[0].button));
  ASSERT_TRUE(game.Tap(offers[1].button));
  EXPECT_TRUE(offers[2].videoMark.IsShown());
  ASSERT_TRUE(game.Tap(offers[2].button));
  EXPECT_THAT(Profile().IsReadyItems(), ElementsAre(false, true, false));
  // Tapping the third booster didn't switch it on. That takes the video's reward, which this call
  // delivers for index 2.
  Ui().gameOver.OnRewardedAdRewardReadyRetryItem(2);
  EXPECT_THAT(Profile().IsReadyItems(), ElementsAre(false, true, true));
  // Choosing a booster only sets gold aside, so the wallet still holds all 250.
  EXPECT_EQ(Profile().wallet.Gold(), 250);
}

}  // namespace
}  // namespace dw

/*
 * Plays whole journeys through the menus and the stage, with taps for the menus and a bot for the
 * play, and checks what is left after a restart. The usual path goes from the map into a stage,
 * through PlayUntilShown to the result popup and back to the map; then the game restarts and the
 * same values are read again. Another test times the two delayed ways into a stage and counts the
 * logged starts.
 */
#include "bot/bot.h"
#include "hud/ui_manager.h"
#include "menus/menu_testing.h"
#include "menus/slot_stage.h"
#include "menus/stage_map.h"

namespace dw {
namespace {

using namespace MenuTesting;

UIManager& Ui() { return *UIManager::GetInstance(); }

// Lets the bot play until the popup shows, turning down any offer to continue.
bool PlayUntilShown(HeadlessGame& game, const Node& popup) {
  constexpr double patienceSeconds = 600;
  // The bot is made only once a stage is running. The 600 seconds of patience are game time, not
  // real time.
  if (!game.RunUntil([] { return Profile().IsGaming; })) return false;
  Bot bot(game);
  for (const double end = game.Seconds() + patienceSeconds; game.Seconds() < end; bot.Act()) {
    if (popup.IsShown()) return true;
    if (Ui().continueOffer.IsShown()) game.Tap(Ui().continueOffer.giveUpButton);
  }
  return false;
}

bool ReturnsToMap(HeadlessGame& game) {
  // A button that can be reached means that the map is up and no popup covers it.
  return game.RunUntil([&game] { return game.IsReachable(Menus().map.view.objRankModeButton); });
}

// All that a player would miss after a restart.
auto Possessions(const Store& store) {
  // This std::tuple stores values, not references, so a result can be compared after a restart.
  // The map must be up with stage 1 on it, as the slot found is used directly.
  return std::tuple(Profile().wallet.Gold(), Profile().wallet.ItemCount(ItemType::Hammer),
                    Menus().map.LastStage(), Menus().map.view.stages.FindSlot(1)->StarCount(),
                    store.GetString(StoreKeys::hasCollection),
                    Profile().topBar.view.textstarRewardMain.Text());
}

TEST(Journey, AFirstEveningIsAllThereTheNextTime) {
  HeadlessGame game({.entry = HeadlessGame::Entry::FirstScene});
  TouchThroughTitle(game);
  ASSERT_TRUE(game.Tap(Menus().daily.view.okButton));
  ASSERT_TRUE(game.Tap(*Menus().map.view.stages.FindSlot(1)));
  ASSERT_TRUE(game.Tap(Menus().info.view.startButton));
  ASSERT_TRUE(PlayUntilShown(game, Ui().clear));

  const StarBoxPopup::View& box = Profile().starBox.view;
  ASSERT_TRUE(game.Tap(Ui().clear.objStarRewardTutoFrame));
  ASSERT_TRUE(game.Tap(box.objStarRewardOKButton));
  ASSERT_TRUE(game.Tap(box.objStarRewardCloseButton));
  ASSERT_TRUE(game.Tap(Ui().clear.closeButton));
  ASSERT_TRUE(ReturnsToMap(game));

  EXPECT_EQ(Menus().map.LastStage(), 2);
  EXPECT_GT(Profile().wallet.Gold(), 0);
  EXPECT_EQ(Profile().wallet.ItemCount(ItemType::Hammer), 2);
  EXPECT_NE(game.GetScene().store.GetString(StoreKeys::hasCollection).find('1'), std::string::npos);
  const auto before = Possessions(game.GetScene().store);

  game.Run(1);
  GoBack(game);
  ASSERT_TRUE(game.Tap(Menus().exit.view.exitButton));
  ASSERT_TRUE(game.GetEngine().IsQuitting());
  game.Restart();
  TouchThroughTitle(game);
  // The day's reward was taken before the restart, so its popup must stay away.
  EXPECT_FALSE(Menus().daily.IsActivedRewardPopup());
  EXPECT_EQ(Possessions(game.GetScene().store), before);
}

TEST(StageSwitch, ADelayedStartWaitsAndOnlyStageOneIsLogged) {
  const struct {
    Sequence (StageSwitch::*start)();
    double seconds;
    int stage;
  } cases[]{{&StageSwitch::PlayStageStart, 1.25, 8}, {&StageSwitch::PlayFastStart, 1.5, 1}};
  // PlayStageStart keeps stage 8 and starts after 1.25 seconds; PlayFastStart goes to stage 1
  // after 1.5, although the profile was set to 8.
  for (const auto& [start, seconds, stage] : cases) {
    HeadlessGame game({});
    Profile().InitStageInfo(8);
    const double asked = game.Seconds();
    Menus().Start((Menus().stageSwitch.*start)());
    ASSERT_TRUE(game.RunUntil([] { return Profile().IsGaming; }));
    EXPECT_NEAR(game.Seconds() - asked, seconds, 0.06);
    EXPECT_EQ(Profile().StageNum, stage);
    const auto isFirstStart = [](const std::string& line) {
      return line.find(R"("stage_start")") != line.npos;
    };
    EXPECT_EQ(std::ranges::count_if(game.analyticsLines, isFirstStart), stage == 1 ? 1 : 0);
  }
}

class RankedJourney : public testing::TestWithParam<int> {};

// testing::Range leaves out its end, so the modes run from 0 to rankGameCount - 1.
INSTANTIATE_TEST_SUITE_P(Modes, RankedJourney, testing::Range(0, DataMaster::rankGameCount));

TEST_P(RankedJourney, IsPlayedToItsResultAndKeptAsTheRecord) {
  const int mode = GetParam();
  HeadlessGame game({});
  const auto openMode = [&] {
    return game.Tap(Menus().map.view.objRankModeButton) &&
           game.Tap(Menus().rankSelect.view.cards[mode].button);
  };
  ASSERT_TRUE(openMode());
  EXPECT_EQ(Menus().rankInfo.view.textRankModeScore.Text(), "0");
  EXPECT_FALSE(Menus().rankInfo.view.imageRankModeReadyMark.IsShown());
  ASSERT_TRUE(game.Tap(Menus().rankInfo.view.startButton));
  ASSERT_TRUE(PlayUntilShown(game, Ui().rankClear));

  // Gives the score time to finish before its text is taken as the result.
  game.Run(6);
  const std::string result = Ui().rankClear.textRankModeClearScore.Text();
  // The medal is compared by address after the restart, so the sprites must outlive the scene.
  const Sprite* medal = Ui().rankClear.imageRankModeClearMark.GetSprite();
  EXPECT_GT(std::stoi(result), 0);
  ASSERT_TRUE(game.Tap(Ui().rankClear.closeButton));
  ASSERT_TRUE(ReturnsToMap(game));

  game.Restart();
  ASSERT_TRUE(openMode());
  EXPECT_EQ(Menus().rankInfo.view.textRankModeScore.Text(), result);
  EXPECT_EQ(Menus().rankInfo.view.imageRankModeReadyMark.GetSprite(), medal);
  // Each mode runs in a game of its own, so only the one just played may carry a mark.
  for (int other = 0; other < DataMaster::rankGameCount; ++other) {
    EXPECT_EQ(Menus().rankSelect.view.cards[other].mark.IsActive(), other == mode);
  }
}

}  // namespace
}  // namespace dw

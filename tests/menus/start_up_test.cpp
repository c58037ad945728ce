/*
 * Follows the game from its first scene through loading, agreements and title to the map, and
 * covers the daily reward that waits there. Tests that set Entry::FirstScene begin before the
 * menus exist, so they wait for the main scene before using Menus(). Restart() begins a new
 * session on the same devices and saved data, which is how the tests see what is asked or paid
 * only once. Time passes only as the game is run or the calendar is advanced.
 */
#include "menus/menu_testing.h"
#include "menus/start_scenes.h"
#include "menus/title_scenery.h"
#include "sprites/logo.h"

namespace dw {
namespace {

using namespace MenuTesting;
using Entry = HeadlessGame::Entry;

constexpr double secondsPerDay = 24 * 60 * 60;

// Indexed by the numeric value of ItemType, so the lists in the reward table must keep the order
// of that enum.
std::array<int, DataMaster::itemTypeCount> ItemCounts() {
  std::array<int, DataMaster::itemTypeCount> counts;
  for (int type = 0; type < DataMaster::itemTypeCount; ++type) {
    counts[type] = Profile().wallet.ItemCount(static_cast<ItemType>(type));
  }
  return counts;
}

// A saved language outranks the device's: a Korean device with Japanese chosen is not asked, while
// an English device with Korean chosen is. A chosen value of -1 leaves the decision to the device.
TEST(StartUp, OnlyKoreanPlayersAreStoppedByTheAgreements) {
  const struct {
    const char* device;
    int chosen;
    const char* loadingText;
    bool isAsked;
  } cases[]{{"en", -1, "Loading", false},
            {"ja", -1, "Loading", false},
            {"ko", Index(LanguageType::Japanese), "Now loading", false},
            {"ko-KR", -1, "로딩 중", true},
            {"en", Index(LanguageType::Korean), "로딩 중", true}};
  for (const auto& [device, chosen, loadingText, isAsked] : cases) {
    SCOPED_TRACE(testing::Message() << device << ", chosen " << chosen);
    HeadlessGame::Options options{.systemLanguage = device, .entry = Entry::FirstScene};
    Preset(options, StoreKeys::language, chosen);
    HeadlessGame game(options);
    game.Run(0.2f);
    EXPECT_TRUE(game.Sees(loadingText));
    // Nobody taps here, so a player who is asked stays at the agreements until the wait runs out.
    EXPECT_EQ(ReachesMainScene(game), !isAsked);
  }
}

TEST(StartUp, BothAgreementsMustBeTickedAndAreAskedOnce) {
  HeadlessGame game({.size = {1440, 3120}, .systemLanguage = "ko", .entry = Entry::FirstScene});
  game.Run(1);
  // The ratio is height over width: 3120 / 1440 = 2.1666667.
  EXPECT_FLOAT_EQ(game.GetScene().store.GetFloat(StoreKeys::displayRatio), 2.1666667f);
  const std::vector<Button*> buttons = game.ReachableButtons();
  ASSERT_EQ(buttons.size(), 2u);

  // Ticks the first box, unticks it and ticks the second. One agreement alone must not let the
  // player through; the later tap on the first box completes the pair.
  for (const int index : {0, 0, 1}) game.Tap(*buttons[index]);
  ASSERT_FALSE(ReachesMainScene(game, 3));
  game.Tap(*buttons[0]);
  ASSERT_TRUE(ReachesMainScene(game));
  EXPECT_TRUE(
      Menus().title.view.objMenuTitleUI.imageTitleText.Shows(ResourceManager::titleLogoTextKR));

  game.Restart();
  EXPECT_TRUE(ReachesMainScene(game));
}

TEST(StartUp, TheTitleIgnoresThePlayerUntilItHasLoaded) {
  HeadlessGame game({.entry = Entry::FirstScene});
  ASSERT_TRUE(ReachesMainScene(game));
  const double start = game.Seconds();
  game.Tap(Vec2{});
  game.PressBackKey();
  EXPECT_FALSE(Menus().exit.IsActivedExitPopup());

  ASSERT_TRUE(game.RunUntil([] { return Menus().title.IsActiveTitleButton(); }));
  EXPECT_NEAR(game.Seconds() - start, 1.15, 0.12);
  // The early tap must be dropped, not held back: had it been kept, the title would have closed
  // during these seconds.
  game.Run(3);
  EXPECT_TRUE(Menus().title.IsActiveTitleUI());
}

TEST(StartUp, WhatOpensOverTheTitleLeavesItAsItWas) {
  HeadlessGame game({.entry = Entry::FirstScene});
  ASSERT_TRUE(ReachesMainScene(game));
  ASSERT_TRUE(game.Tap(Menus().title.view.objTitleCollectButton));
  EXPECT_TRUE(Profile().book.IsActivedCollectPopup());
  EXPECT_FALSE(game.IsReachable(Menus().title.view.objTitleButton));
  GoBack(game);

  // With the collection closed, a further press of the back key asks about leaving the game.
  // Cancelling must return to the title without uncovering the map's top bar.
  GoBack(game);
  ASSERT_TRUE(game.Tap(Menus().exit.view.cancelButton));
  EXPECT_FALSE(game.IsReachable(Profile().topBar.view.shopButton));
  EXPECT_TRUE(game.IsReachable(Menus().title.view.objTitleButton));
}

TEST(StartUp, TheTitleAdvertisementComesOnce) {
  HeadlessGame game({.entry = Entry::FirstScene, .network = {}});
  // An advertisement is a scene of its own in front, so the front scene is then no longer the
  // game's.
  const auto isAdShown = [&game] { return &game.FrontScene() != &game.GetScene(); };
  TouchThroughTitle(game);
  ASSERT_TRUE(isAdShown());
  game.Run(10);
  game.PressBackKey();
  // A false result proves two things: the advertisement has left the front, since otherwise the
  // wait would succeed at once, and no second one follows.
  EXPECT_FALSE(game.RunUntil(isAdShown, 5));
  EXPECT_TRUE(Menus().daily.IsActivedRewardPopup());
}

// Days count from the previous row, while gold and items are running totals. The cycle has seven
// rewards, so the last row pays the first item again. An absence of 90 days still advances it by
// one. Setting the clock back 5 days pays nothing, and the 6 days after that land one day past the
// last reward, which pays again.
TEST(DailyReward, TheCycleAdvancesByOneForEachDayOfPlay) {
  const struct {
    int daysLater;
    const char* shown;  // None: no popup.
    int gold;
    std::array<int, DataMaster::itemTypeCount> items;
  } starts[]{
      {0, "x1", 0, {2, 1, 1, 1, 1}},     {0, nullptr, 0, {2, 1, 1, 1, 1}},
      {1, "200", 200, {2, 1, 1, 1, 1}},  {90, "x1", 200, {2, 2, 1, 1, 1}},  // 31 December.
      {1, "300", 500, {2, 2, 1, 1, 1}},  {-5, nullptr, 500, {2, 2, 1, 1, 1}},
      {6, "x1", 500, {2, 2, 2, 1, 1}},   {1, "400", 900, {2, 2, 2, 1, 1}},
      {1, "500", 1400, {2, 2, 2, 1, 1}}, {1, "x1", 1400, {3, 2, 2, 1, 1}},
  };
  HeadlessGame game({.entry = Entry::FirstScene});
  for (const auto& start : starts) {
    SCOPED_TRACE(&start - starts);
    // The date changes before the restart, so the new session starts on the new day.
    game.devices.calendar.Advance(start.daysLater * secondsPerDay);
    game.Restart();
    TouchThroughTitle(game);
    ASSERT_EQ(Menus().daily.IsActivedRewardPopup(), start.shown != nullptr);
    if (start.shown) {
      EXPECT_EQ(Menus().daily.view.textDailyReward.Text(), start.shown);
    }
    EXPECT_EQ(Profile().wallet.Gold(), start.gold);
    EXPECT_EQ(ItemCounts(), start.items);
  }
}

TEST(DailyReward, ADamagedCountStillPays) {
  for (const int count : {-3, std::numeric_limits<int>::max()}) {
    HeadlessGame::Options options{.entry = Entry::FirstScene};
    Preset(options, StoreKeys::dailyRewardNum, count);
    HeadlessGame game(options);
    TouchThroughTitle(game);
    EXPECT_GT(Profile().wallet.Gold() + Profile().wallet.ItemCount(ItemType::Hammer), 0);
    // Neither bad value may survive as a count of zero or less: -3 has to be replaced, and adding
    // one to the largest int would overflow.
    EXPECT_GT(game.GetScene().store.GetInt(StoreKeys::dailyRewardNum), 0);
  }
}

}  // namespace
}  // namespace dw

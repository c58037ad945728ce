/*
 * Tests the player's profile from the bare wallet up to whole popups in a running game. The wallet
 * tests work on a store in memory, while the others start a Player, press its buttons or the back
 * key, let game time run and compare what is on screen with what has reached the storage. Popup
 * tests depend on that time: a button has to be reachable and the back key's lock has to run out
 * before the next press counts.
 */
#include <climits>
#include <tuple>

#include "data/language_tag.h"
#include "profile/player_fixture.h"
#include "services/ad_manager.h"
#include "services/native_ad_frame.h"
#include "sprites/mishaps.h"

namespace dw {
namespace {

// Each member is built from the one above it, so their order must stay as it is.
struct WalletTest : testing::Test {
  MemoryStorage storage;
  Store store{storage};
  Wallet wallet{store};
};

TEST_F(WalletTest, PaysOnlyWhatTheGoldCovers) {
  wallet.ChangeGold(99);
  // A price above the balance takes nothing at all, not even the 99 that are there.
  wallet.UseGold(100);
  EXPECT_EQ(wallet.Gold(), 99);
  wallet.UseGold(99);
  EXPECT_EQ(wallet.Gold(), 0);
  wallet.UseItem(ItemType::Hammer);
  EXPECT_EQ(wallet.ItemCount(ItemType::Hammer), 0);
}

TEST_F(WalletTest, StopsAtTheEndsOfItsRanges) {
  wallet.ChangeGold(1'999'999'800);
  // The plain sum would pass INT_MAX and turn negative, so the limit has to be applied without
  // forming it in an int.
  wallet.AddGold(INT_MAX);
  EXPECT_EQ(wallet.Gold(), Wallet::maxGold);
  wallet.SetItemCount(ItemType::Bomb, INT_MAX);
  wallet.AddItemCount(ItemType::Bomb, 1);
  // Items have no limit of their own below INT_MAX. Reading the key from the store shows that the
  // stored number did not wrap either.
  EXPECT_EQ(store.GetInt("Item4"), INT_MAX);
}

TEST_F(WalletTest, ResultsEarnTheGradeOfTheirBand) {
  using enum RankGameType;
  RankRecords ranks(store);
  // Grade 0 is the best and 9 the worst. The lower end of a band belongs to it: 30000 earns grade
  // 0 and 29999 grade 1. Results below the bands, and a mode that has none, get 9.
  for (const auto& [mode, result, grade] : {std::tuple{TurnScore, 30000, 0},
                                            {TurnScore, 29999, 1},
                                            {TurnScore, 3499, 9},
                                            {TurnScore, -5, 9},
                                            {TurnLink, 40, 1},
                                            {TimeLink, 10, 9},
                                            {Combo, 25, 8},
                                            {End, 500, 9}}) {
    EXPECT_EQ(ranks.GetRankGrade(mode, result), grade) << Index(mode) << ' ' << result;
  }
  // Without a record there is no grade, which is different from the worst grade.
  EXPECT_EQ(ranks.GetRankGrade(TimeScore), RankRecords::noGrade);
  ranks.SetRankScore(TimeScore, 2500);
  EXPECT_EQ(ranks.GetRankGrade(TimeScore), 7);
}

TEST(Profile, StartsInTheDevicesLanguageUntilOneIsChosen) {
  using enum LanguageType;
  // The script in a tag outweighs its region, so zh-Hans-HK is simplified, while zh-TW is
  // traditional by region alone. Underscores work like hyphens. Hindi can be chosen by hand, yet a
  // device set to it starts in English.
  for (const auto& [tag, language] : {std::pair{"sv-SE", English},
                                      {"zh", ChineseSm},
                                      {"zh-TW", ChineseTr},
                                      {"zh-Hans-HK", ChineseSm},
                                      {"pt_BR", Portuguese},
                                      {"hi", English}}) {
    EXPECT_EQ(DeviceLanguage(tag), language) << tag;
  }
  Player player(HeadlessGame::Options{.systemLanguage = "zh-Hant"});
  // The device's language is stored at the first start already, before the player has chosen any.
  EXPECT_EQ(player.Saved(StoreKeys::language), 3);
  player.Profile().SetLanguage(Index(Hindi));
  player.Restart();
  EXPECT_EQ(player.Profile().LangType, Hindi);
}

TEST(Profile, TheScoreNeverOverflows) {
  Player player;
  player.Profile().SetScore(INT_MAX - 1);
  player.Profile().AddScore(10);
  EXPECT_EQ(player.Profile().Score(), INT_MAX);
  player.Profile().SetScore(-10);
  // The exact result would be -2147483657, nine below INT_MIN, so the score stops at INT_MIN.
  player.Profile().MinusScore(INT_MAX);
  EXPECT_EQ(player.Profile().Score(), INT_MIN);
}

TEST(ItemRefill, NeedsItsFullPriceAndIsSavedWithIt) {
  Player player({{"Gold", 999}});
  PlayerInfoManager& profile = player.Profile();
  player.Play();
  // With none of the item left, its button opens the refill popup and halts the board instead of
  // using the item.
  ASSERT_TRUE(player.Tap(player.Ui().items.buttons[Index(ItemType::Rainbow)]->objItemUseButton));
  EXPECT_FALSE(player.Master().board.isPlayable);
  // At 999 gold the refill, which costs 1000, leads to the shop and takes nothing.
  ASSERT_TRUE(player.Tap(profile.itemAdd.view.rechargeButton));
  ASSERT_TRUE(profile.charge.IsActivedChargePopup());
  player.Back();
  EXPECT_TRUE(player.Ui().objAllBlackFrame.IsActive()) << "the item popup is still open";

  profile.wallet.AddGold(1);
  ASSERT_TRUE(player.Tap(profile.itemAdd.view.rechargeButton));
  // Both numbers are read from the storage, so a kill right after the purchase could not keep the
  // payment and lose the items.
  EXPECT_EQ(player.Saved(StoreKeys::gold), 0);
  EXPECT_EQ(player.Saved(StoreKeys::items[1]), 4);
  EXPECT_EQ(player.Ui().items.buttons[1]->textItemCount.Text(), "4");
  EXPECT_TRUE(player.Master().board.isPlayable);
}

TEST(BackKey, ClosesOnePopupAtATimeAndThenOffersToQuit) {
  Player player;
  PlayerInfoManager& profile = player.Profile();
  // The popups are opened from the bottom of the screen to the top, and the list below names them
  // in the reverse order.
  profile.book.ShowCollectPopup();
  profile.book.ChangeCollectInfo(3);
  profile.book.ShowCollectRewardPopup(1000);
  profile.share.ShowSharePopup();
  profile.charge.ShowChargePopup();
  profile.videoOffers.ShowAdRewardListPopup();
  profile.goldReward.ShowGoldRewardPopup(200);
  profile.videoOffers.ShowRewardStepPopup();
  profile.error.ShowErrorPopup();

  for (Popup* popup :
       {&profile.error.view.popup, &profile.videoOffers.view.rewardStep,
        &profile.goldReward.view.popup, &profile.videoOffers.view.rewardList,
        &profile.charge.view.popup, &profile.share.view.popup, &profile.book.view.reward,
        &profile.book.view.info, &profile.book.view.book}) {
    // Together with the 0.1 seconds at the end of the loop this gives the back key's lock the half
    // second it needs.
    player.Run(0.4f);
    ASSERT_TRUE(popup->IsOpen());
    // The popup that the key closes is the one that takes the touches.
    const std::vector<Button*> reachable = player.ReachableButtons();
    // Without a reachable button the loop below would check nothing and still pass.
    ASSERT_FALSE(reachable.empty());
    // Climbs from each button to the popup that holds it. A button outside the popup ends at null
    // and fails the comparison.
    for (const Node* node : reachable) {
      while (node && node != popup) node = node->Parent();
      EXPECT_EQ(node, popup) << popup->title.Text();
    }
    player.PressBackKey();
    // If the lock let this press through, it would close the next popup too, and the check at the
    // start of the next round would fail.
    player.PressBackKey();  // Too soon.
    EXPECT_FALSE(popup->IsOpen());
    player.Run(0.1f);
  }
  player.Run(0.5f);
  player.Back();
  EXPECT_TRUE(player.Menu().exit.IsActivedExitPopup());
  player.Back();
  EXPECT_FALSE(player.Menu().exit.IsActivedExitPopup());
}

// Over a stage the set reward is closed before the language popup; on the map, after it.
TEST(BackKey, TakesTheLanguageAndTheSetRewardInTheOrderOfTheScreen) {
  Player player;
  CollectionBook& book = player.Profile().book;
  LanguagePopup& language = player.Menu().language;
  for (bool isGaming : {false, true}) {
    if (isGaming) player.Play();
    // Both rounds open the two popups in the same order, so the different closing order comes from
    // being in a stage and not from which was opened last.
    language.ShowOptionLangPopup();
    book.ShowCollectRewardPopup(1000);
    player.Back();
    EXPECT_EQ(language.IsActivedLangPopup(), isGaming);
    EXPECT_EQ(book.IsActivedCollectRewardPopup(), !isGaming);
    player.Back();
    EXPECT_FALSE(language.IsActivedLangPopup() || book.IsActivedCollectRewardPopup());
  }
}

TEST(BackKey, LeadsOutOfAStageStepByStep) {
  Player player;
  player.Play();
  // The first press pauses the stage. The tip then opens over the pause popup, so the next press
  // uncovers the pause and the one after it resumes play.
  player.Back();
  player.Master().OnClickedShowTip();
  ASSERT_TRUE(player.Ui().IsActivedTipPopup());
  player.Back();
  EXPECT_TRUE(player.Ui().IsActivedPausePopup());
  player.Back();
  EXPECT_TRUE(player.Master().board.isPlayable);

  player.Master().loss.GameSetReady();
  ASSERT_TRUE(player.RunUntil([&] { return player.Ui().IsActivedContinuePopup(); }));
  // Here the back key declines the offer to continue, and on the game over popup it leaves for the
  // map.
  player.Back();
  ASSERT_TRUE(player.RunUntil([&] { return player.Ui().IsActivedGameOverPopup(); }));
  player.Back();
  EXPECT_TRUE(
      player.RunUntil([&] { return player.IsReachable(player.Profile().topBar.view.shopButton); }));
  EXPECT_FALSE(player.Profile().IsGaming);
}

// The message exists only in English and Korean.
TEST(ErrorPopup, ShowsTheKoreanMessageToKoreanPlayersAlone) {
  using enum LanguageType;
  Player player;
  PlayerInfoManager& profile = player.Profile();
  for (const auto& [language, message] : {std::pair{Korean, &ResourceManager::errorTextKR},
                                          {English, &ResourceManager::errorTextEN},
                                          {Japanese, &ResourceManager::errorTextEN},
                                          {ChineseTr, &ResourceManager::errorTextEN}}) {
    // Korean comes first, so the English rounds also show that a Korean image left from before is
    // replaced.
    profile.SetLanguage(Index(language));
    profile.error.ShowErrorPopup();
    EXPECT_TRUE(profile.error.view.imageErrorText.Shows(*message)) << Index(language);
    profile.error.HideErrorPopup();
  }
}

TEST(ChargePopup, ClosingInAStageKeepsWhatThePopupBelowNeeds) {
  Player player;
  PlayerInfoManager& profile = player.Profile();
  const Node& adFrame = AdManager::GetInstance()->NativeFrame();
  player.Lose();
  // The offer to continue shows an advertisement, which has to make way for the shop and come back
  // afterwards, along with the dark frame and the hearts.
  profile.charge.ShowChargePopup();
  EXPECT_FALSE(adFrame.IsActive());
  profile.charge.HideChargePopup();
  EXPECT_TRUE(player.Ui().objAllBlackFrame.IsActive());
  EXPECT_TRUE(profile.topBar.view.objHeartUI.IsActive());
  EXPECT_TRUE(adFrame.IsActive());

  profile.book.ShowCollectPopup();
  profile.charge.ShowChargePopup();
  profile.charge.HideChargePopup();
  EXPECT_FALSE(adFrame.IsActive()) << "the book would lie under the advertisement";
}

TEST(VideoOffers, AVideoForGoldPaysMoreInAStage) {
  Player player;
  PlayerInfoManager& profile = player.Profile();
  profile.videoOffers.GetAdReward(true);
  EXPECT_EQ(profile.wallet.Gold(), VideoOffers::menuVideoGold);
  player.Play();
  profile.videoOffers.GetAdReward(true);
  // The total is the sum of both payments, since the player started without gold.
  EXPECT_EQ(profile.wallet.Gold(), VideoOffers::menuVideoGold + VideoOffers::stageVideoGold);
}

TEST(VideoLadder, ClimbsWaitsAndStartsAgainTheNextDay) {
  Player player;
  PlayerInfoManager& profile = player.Profile();
  for (int step = 0; step < 3; ++step) {
    // The reward depends on the current step and the counter moves separately, so the payment has
    // to come before the count. Three steps add up to 100 gold and one hammer.
    profile.videoOffers.GetAdReward(false);
    profile.videoOffers.AddAdRewardCount();
  }
  EXPECT_EQ(profile.wallet.Gold(), 100);
  EXPECT_EQ(profile.wallet.ItemCount(ItemType::Hammer), 1);

  profile.charge.ShowChargePopup();
  profile.videoCooldown.SetAdTimer(profile.videoOffers.AdRewardCount());
  player.Run(6.5f);
  EXPECT_TRUE(player.Sees("01:25"));
  // The 85 seconds stored are the 01:25 on screen, so the wait can go on from there after a
  // restart.
  EXPECT_EQ(player.Saved(StoreKeys::adTimerLeft), 85);

  // On the same day the reset changes nothing. It takes effect once the calendar has moved on by
  // 24 hours.
  profile.videoOffers.ResetAdRewardCount();
  EXPECT_EQ(profile.videoOffers.AdRewardCount(), 3);
  player.devices.calendar.Advance(24 * 3600);
  profile.videoOffers.ResetAdRewardCount();
  EXPECT_EQ(profile.videoOffers.AdRewardCount(), 0);
}

}  // namespace

}  // namespace dw

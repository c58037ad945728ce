/*
 * Checks when advertisements appear, what a watched video pays, and that a slow or failing network
 * neither blocks the screen nor pays by mistake. The tests set the state of the simulated
 * connection, ask for an advertisement through a button or the manager, and let game time pass.
 * PurposeOf supplies the way to the button and the count of payments for each kind of request, so
 * that one parameterised test can cover them. The later tests deal with late arrivals, the quit
 * banner, interstitials and the native card.
 */
#include "profile/player_fixture.h"
#include "profile/ready_item_row.h"
#include "services/ad_manager.h"
#include "services/native_ad_frame.h"
#include "sprites/house_ads.h"

namespace dw {
namespace {

using enum Connection::State;

AdManager& Ads() { return *AdManager::GetInstance(); }

// A way to a video's button, and how often its reward has been paid.
struct Purpose {
  // Brings the game to the place where the button is, entering a stage or opening a popup as
  // needed, so it is called once per game.
  std::function<const Control&(Player&)> reach;
  std::function<int()> timesPaid;
};

Purpose PurposeOf(AdRequestType type) {
  using enum AdRequestType;
  if (type == HeartCharge) {
    return {[](Player& player) -> const Control& {
              player.Profile().charge.ShowChargePopup();
              // A video here pays 200 gold and the profile starts without any, so the division
              // gives the number of payments.
              return player.Profile().charge.view.objStoreAdButton;
            },
            [] { return Player::Profile().wallet.Gold() / 200; }};
  }
  if (type == ContinueGame) {
    return {[](Player& player) -> const Control& {
              player.Lose();
              return player.Ui().continueOffer.videoButton;
            },
            [] { return Player::Master().board.retryCount; }};
  }
  if (type == StarReward) {
    return {[](Player& player) -> const Control& {
              player.Profile().starRewards.SetStarReward(3);
              player.Profile().starBox.ShowStarRewardPopup();
              return player.Profile().starBox.view.objStarRewardAdButton;
            },
            [] { return Player::Profile().starBox.view.objStarRewardBuyOKButton.IsShown(); }};
  }
  // The types handled above must be sorted out first, since this test catches whatever lies below
  // BuyItem1. What is left is numbered from BuyReadyItem1, and the rest further down from
  // BuyItem1, so both runs of enumerators must stay unbroken and in the order of the items they
  // stand for.
  if (type < BuyItem1) {
    const int index = Index(type) - Index(BuyReadyItem1);
    return {[index](Player& player) -> const Control& {
              player.Menu().info.OnClickedPopupItemButton(Player::plainStage);
              return player.Menu().info.view.readyItems.offers[index].button;
            },
            [index] { return Player::Profile().IsReadyItems()[index]; }};
  }
  const auto item = static_cast<ItemType>(Index(type) - Index(BuyItem1));
  return {[item](Player& player) -> const Control& {
            player.Play();
            player.Profile().itemAdd.ShowItemAddPopup(item);
            return player.Profile().itemAdd.view.videoButton;
          },
          [item] { return Player::Profile().wallet.ItemCount(item); }};
}

class VideoPurpose : public testing::TestWithParam<int> {};

TEST_P(VideoPurpose, PaysOnceAndOnlyForAVideoWatchedToItsEnd) {
  const Purpose purpose = PurposeOf(static_cast<AdRequestType>(GetParam()));
  Player player;
  const Control& button = purpose.reach(player);

  ASSERT_TRUE(player.Tap(button));
  ASSERT_TRUE(player.RunUntil([&] { return player.IsInterrupted(); }));
  player.Run(4);
  // The first video is closed after four seconds, before its end. The network is switched to
  // failing beforehand, so that the next tap finds no video to show.
  player.Net().video.state = Fails;
  ASSERT_TRUE(player.Tap(*player.ReachableButtons().at(0)));
  player.Run(3);
  EXPECT_EQ(purpose.timesPaid(), 0) << "closed early";

  ASSERT_TRUE(player.Tap(button));
  player.Run(7);
  EXPECT_EQ(purpose.timesPaid(), 0) << "failed";

  player.Net().video.state = Works;
  ASSERT_TRUE(player.Tap(button));
  // Long enough to fetch a video and watch it to the end. The three attempts share one game, so a
  // total of 1 also rules out a late payment for the first two.
  player.Run(16);
  EXPECT_EQ(purpose.timesPaid(), 1);
  EXPECT_FALSE(player.IsWaiting() || player.IsInterrupted());
}

// The range ends before End, so a type added to the enumeration is tested as well and needs its
// branch in PurposeOf.
INSTANTIATE_TEST_SUITE_P(All, VideoPurpose, testing::Range(0, Index(AdRequestType::End)));

TEST(RewardedVideo, TheBonusOfAClearPaysThreeHundredOnce) {
  Player player;
  player.Win();
  // Read after the win, which pays gold of its own, so that the bonus is measured alone.
  const int gold = player.Profile().wallet.Gold();
  ASSERT_TRUE(player.Tap(player.Ui().clear.objClearGoldBonusButton));
  ASSERT_TRUE(
      player.RunUntil([&] { return player.Profile().goldReward.IsActivedGoldRewardPopup(); }));
  EXPECT_EQ(player.Profile().goldReward.view.textRewardGoldText.Text(), "300");
  player.Run(2.1f);
  EXPECT_EQ(player.Profile().wallet.Gold(), gold + 300);
  EXPECT_FALSE(player.Ui().clear.objClearGoldBonusButton.IsShown());
  EXPECT_TRUE(player.IsReachable(player.Ui().clear.nextButton));
}

TEST(RewardedVideo, AStalledFetchFreesTheScreenAndALateOneIsStillShown) {
  Player player(HeadlessGame::Options{.network = {.interstitials = {Stalls}, .video = {Stalls}}});
  Ads().rewardVideo.Offer(AdRequestType::HeartCharge);
  // The wait for a stalled fetch is given up between 6.1 and 6.4 seconds, and the screen is freed.
  player.Run(6.1f);
  EXPECT_TRUE(player.IsWaiting());
  player.Run(0.3f);
  EXPECT_FALSE(player.IsWaiting());

  // The video now takes three seconds to arrive, which is within the wait, so it is shown and pays
  // its 200 gold.
  player.Net().video = {Works, 3};
  Ads().rewardVideo.Offer(AdRequestType::HeartCharge);
  Ads().rewardVideo.Offer(AdRequestType::BuyItem1);  // Ignored, purpose and all.
  player.Run(3.2f);
  EXPECT_FALSE(player.IsInterrupted());
  player.Run(6);
  EXPECT_EQ(player.Profile().wallet.Gold(), 200);
  EXPECT_EQ(player.Profile().wallet.ItemCount(ItemType::Hammer), 0);
}

TEST(RewardedVideo, AStallAfterOneVideoDoesNotEndTheOffers) {
  Player player;
  // The first offer still shows a video, fetched before the stall began, and pays one hammer. The
  // fetch for the next one then hangs, and the second offer has to get past it to bring the total
  // to 2.
  player.Net().video.state = Stalls;
  Ads().rewardVideo.Offer(AdRequestType::BuyItem1);
  player.Run(15);
  player.Net().video.state = Works;
  Ads().rewardVideo.Offer(AdRequestType::BuyItem1);
  player.Run(9);
  EXPECT_EQ(player.Profile().wallet.ItemCount(ItemType::Hammer), 2);
}

TEST(RewardedVideo, DoesNotContinueAStageThatWasGivenUpMeanwhile) {
  // With a failing network at the start no video lies ready. The tap further down must fetch one,
  // which leaves time to press back and give the stage up before it appears.
  Player player(HeadlessGame::Options{.network = {.interstitials = {Fails}, .video = {Fails}}});
  player.Lose();
  player.Net().video.state = Works;
  ASSERT_TRUE(player.Tap(player.Ui().continueOffer.videoButton));
  player.Back();
  ASSERT_TRUE(player.RunUntil([&] { return player.IsInterrupted(); }));
  player.Run(10);
  EXPECT_TRUE(player.Ui().IsActivedGameOverPopup());
  EXPECT_FALSE(player.Master().board.isPlayable);
}

TEST(RewardedVideo, TheMapsButtonPaysGoldWithoutAQuestion) {
  Player player;
  ASSERT_TRUE(player.Tap(player.Menu().map.view.objMenuAdButton));
  EXPECT_FALSE(player.Profile().videoOffers.IsActivedRewardStepPopup());
  player.Run(6);
  EXPECT_EQ(player.Saved(StoreKeys::gold), 200);
}

TEST(RewardedVideo, ASecondOfferEndsTheSearchOfTheFirst) {
  Player player(HeadlessGame::Options{.network = {.interstitials = {Fails}, .video = {Stalls}}});
  player.Net().video = {Works, 0.5f};
  Ads().rewardVideo.Offer(AdRequestType::BuyItem1);
  player.Run(0.7f);  // The video has arrived, and the first offer has yet to look for it.
  Ads().rewardVideo.Offer(AdRequestType::BuyItem1);
  // Time enough for both offers to play out. If the first were still searching, it would pay a
  // second hammer.
  player.Run(20);
  EXPECT_EQ(player.Profile().wallet.ItemCount(ItemType::Hammer), 1);
}

TEST(RewardedVideo, AnItemThatComesLateLeavesAPausedStagePaused) {
  Player player(HeadlessGame::Options{.network = {.interstitials = {Fails}, .video = {Fails}}});
  player.Play();
  player.Profile().itemAdd.ShowItemAddPopup(ItemType::Hammer);
  player.Net().video.state = Works;
  ASSERT_TRUE(player.Tap(player.Profile().itemAdd.view.videoButton));
  // The first press closes the item popup, the second opens the pause popup. The video that comes
  // after that may pay its hammer but must not resume play.
  player.Back();
  player.Back();
  ASSERT_TRUE(player.Ui().IsActivedPausePopup());
  player.Run(10);
  EXPECT_EQ(player.Profile().wallet.ItemCount(ItemType::Hammer), 1);
  EXPECT_FALSE(player.Master().board.isPlayable);
}

TEST(QuitBanner, IsSeenOnlyTogetherWithTheExitPopup) {
  Player player;
  const auto isSeen = [&player] {
    bool isFound = false;
    ForEachShown<Image>(player.GetScene().canvas, [&isFound](const Image& image) {
      isFound |= image.Shows(ResourceManager::adWidePosterSprite);
    });
    return isFound;
  };
  Ads().PreLoadQuitBannerAD();
  player.Run(0.5f);
  EXPECT_FALSE(isSeen());
  player.Back();
  EXPECT_TRUE(isSeen());
  player.Back();
  EXPECT_FALSE(isSeen());
}

TEST(Interstitial, ComesOnTheWayBackToTheMapFromStageFiveOn) {
  for (const int stage : {4, 5}) {
    Player player;
    player.Net().interstitials.state = Works;
    Ads().PreLoadInterstitialRankAD();
    player.EnterStage(stage);
    player.Menu().stageSwitch.OnClickStageEndButton();
    player.Run(2);
    EXPECT_EQ(player.IsInterrupted(), stage == 5);
  }
}

TEST(Interstitial, ComesOnEverySecondStepAndStopsTheGameUntilItIsClosed) {
  Player player;
  // Counts as the first call, and the turn to show falls on calls 1, 3 and 5. The loop makes calls
  // 2 to 6, so its steps 1 and 3 show an advertisement.
  Ads().LoadInterstitialAD();
  player.Net().interstitials.state = Works;
  std::vector<bool> shown;
  for (int step = 0; step < 5; ++step) {
    Ads().LoadInterstitialAD();
    player.Run(0.5f);
    shown.push_back(player.IsInterrupted());
    if (!player.IsInterrupted()) continue;
    const double before = player.GetScene().time.real;
    player.Run(2);
    // Game time must stand still behind the advertisement, and the back key that closes it must
    // not reach the exit popup as well.
    EXPECT_EQ(player.GetScene().time.real, before);
    player.Back();
    EXPECT_FALSE(player.Menu().exit.IsActivedExitPopup()) << "the key was the advertisement's";
  }
  // The first turn finds none and fetches one.
  EXPECT_EQ(shown, (std::vector{false, true, false, true, false}));
}

TEST(NativeAd, IsSeenOnlyUnderTheClearPopupAndKeepsWithinItsSizes) {
  Player player;
  const NativeAdFrame::View& view = Ads().NativeFrame().view;
  player.Win();
  ASSERT_TRUE(player.Tap(view.nativeAdCallTextButton));
  EXPECT_EQ(player.openedLinks.size(), 1u);

  const Sprite icon{.size = {90, 120}};
  const Sprite picture{.size = {1000, 600}};
  Ads().NativeFrame().LayOut({.headline = "Hello", .icon = &icon, .pictures = {{&picture}}});
  // Both pictures are scaled with their proportions kept: 90 by 120 is halved to 45 by 60, and
  // 1000 wide by 600 high at a width of 458.33 is 275 high.
  EXPECT_EQ(view.nativeAdIconImage.Size(), (Vec2{45, 60}));
  EXPECT_NEAR(view.nativeAdMainImage.Size().x, 458.33f, 0.01f);
  EXPECT_FALSE(view.nativeAdLogoImage.IsShown());
  Ads().NativeFrame().LayOut({.body = "No headline"});
  EXPECT_FALSE(view.card.IsShown());

  Ads().PreLoadNativeAds();
  player.Play();
  player.Profile().charge.HideChargePopup();
  EXPECT_FALSE(view.card.IsShown());
}

}  // namespace

}  // namespace dw

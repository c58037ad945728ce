/*
 * Covers the boxes that turn stars or gold into collection cards, and the book that shows the
 * cards. The random draw is tested alone by counting many draws against the expected shares. The
 * other tests go through the screens of a running game and check that price and prize are saved
 * together. Cards are stored as a string with one character each, 1 for owned and 2 for missing,
 * and three cards in a row make a set.
 */
#include <array>
#include <climits>

#include "platform/scroll_view.h"
#include "profile/player_fixture.h"
#include "profile/slot_collect.h"

namespace dw {
namespace {

const std::string allCards(Collection::cardCount, '1');

// The share of draws that give each card, and each item code.
struct Shares {
  // The shares are summed up from zero, so the empty braces are needed here.
  std::array<double, Collection::cardCount> cards{};
  std::array<double, 4> items{};
};

// Draws again and again from a collection that stays as given, since the drawn cards are never
// added to it. With 100,000 draws a share of 0.25 strays by about 0.0014, well within the
// tolerance of 0.01, and the fixed seed makes each run the same.
Shares DrawOften(const std::string& owned) {
  constexpr int draws = 100'000;
  MemoryStorage storage;
  storage.values = {{"HasCollection", owned}};
  Store store(storage);
  Collection collection(store);
  collection.Load();
  Random random(7);
  Shares shares;
  for (int i = 0; i < draws; ++i) {
    const CardDraw draw = CardDraw::Draw(collection, random);
    // The checked access throws if a draw names a card or an item that does not exist.
    shares.cards.at(draw.card) += 1.0 / draws;
    shares.items.at(draw.itemCode) += 1.0 / draws;
  }
  return shares;
}

TEST(CardDraw, SteersNewcomersToTheFirstSetAndThenFollowsTheWeights) {
  const Shares first = DrawOften("2");
  EXPECT_NEAR(first.cards[0], 0.75, 0.01);
  EXPECT_NEAR(first.cards[1], 0.25, 0.01);
  // With cards 0 and 1 owned, a quarter of the draws go straight to card 2. The rest follow the
  // weights, where card 2 has 100 of 3164, so its share is about 0.274.
  EXPECT_NEAR(DrawOften("11").cards[2], 0.25 + 0.75 * 100 / 3164, 0.01);

  // Once the first set is complete the steering ends and the weights alone decide.
  const Shares later = DrawOften("111");
  EXPECT_NEAR(later.cards[34], 915.0 / 3164, 0.01);
  EXPECT_NEAR(later.cards[28], 225.0 / 3164, 0.005);
  EXPECT_GT(later.cards[59], 0);
  EXPECT_NEAR(later.items[0], 20.0 / 370, 0.005);
  EXPECT_NEAR(later.items[3], 200.0 / 370, 0.01);
}

TEST(StarBox, CostsItsStarsAndItsCardIsSavedWithThem) {
  Player player({{"StarReward", 4}});
  PlayerInfoManager& profile = player.Profile();
  const StarBoxPopup::View& view = profile.starBox.view;
  ASSERT_TRUE(player.Tap(profile.topBar.view.starBoxButton));
  player.Back();
  ASSERT_TRUE(player.Tap(view.objStarRewardOKButton)) << "a closed box ignores the back key";

  // The first box costs 3 of the 4 stars and the next one costs 5, hence the 1 /5 on screen.
  EXPECT_EQ(player.Saved(StoreKeys::starReward), 1);
  EXPECT_EQ(player.Saved(StoreKeys::starRewardNum), 1);
  EXPECT_NE(player.Saved(StoreKeys::hasCollection).find('1'), std::string::npos);
  EXPECT_TRUE(player.Sees("1 /5"));

  ASSERT_TRUE(player.Tap(view.objNewCollectionButton));
  // A newcomer's first draw gives card 0 or card 1, so if it is not the one it must be the other.
  const int card = profile.collection.HasCard(0) ? 0 : 1;
  EXPECT_TRUE(profile.book.slotCollects[card]->objNewMark.IsShown());
  player.Back();
  ASSERT_TRUE(player.Tap(view.objStarRewardCloseButton));
  ASSERT_TRUE(player.Tap(profile.topBar.view.starBoxButton));
  EXPECT_TRUE(player.Sees("Not enough Stars."));
}

TEST(StarBox, ABoughtDuplicateCostsGoldOnlyAndGivesOneItem) {
  Player player({{"Gold", 1200}, {"StarReward", 2}, {"HasCollection", allCards}});
  PlayerInfoManager& profile = player.Profile();
  ASSERT_TRUE(player.Tap(profile.topBar.view.shopButton));
  ASSERT_TRUE(player.Tap(profile.charge.view.boxButton));
  // Opening the offer is still free. The 1000 gold are taken when it is confirmed.
  EXPECT_EQ(profile.wallet.Gold(), 1200);
  ASSERT_TRUE(player.Tap(profile.starBox.view.objStarRewardBuyOKButton));

  // Which item replaces the duplicate is left to chance, so all kinds are added up.
  int items = 0;
  for (IntKey key : StoreKeys::items) items += player.Saved(key);
  EXPECT_EQ(items, 1);
  EXPECT_EQ(player.Saved(StoreKeys::gold), 200);
  EXPECT_EQ(player.Saved(StoreKeys::starReward), 2);
  player.Run(3);
  EXPECT_EQ(player.ReachableButtons(),
            std::vector<Button*>{&profile.starBox.view.objStarRewardCloseButton});
}

TEST(StarBox, AnotherBoxCostsHalfAndSendsThePoorToTheShop) {
  Player player({{"Gold", 499}, {"StarReward", 3}});
  PlayerInfoManager& profile = player.Profile();
  const StarBoxPopup::View& view = profile.starBox.view;
  ASSERT_TRUE(player.Tap(profile.topBar.view.starBoxButton));
  ASSERT_TRUE(player.Tap(view.objStarRewardOKButton));
  // After the first box another costs 500 gold, half the shop's price, so 499 leads to the shop.
  ASSERT_TRUE(player.Tap(view.objStarRewardGoldButton));
  EXPECT_TRUE(profile.charge.IsActivedChargePopup());
  player.Back();

  profile.wallet.AddGold(1);
  ASSERT_TRUE(player.Tap(view.objStarRewardGoldButton));
  ASSERT_TRUE(player.Tap(view.objStarRewardBuyOKButton));
  EXPECT_EQ(profile.wallet.Gold(), 0);
  // The box bought with gold is not counted, so it does not raise the star price of the next one.
  EXPECT_EQ(profile.starRewards.StarRewardCountNum(), 1);
}

TEST(StarBox, TheShopSellsNoneThatCouldNotBePaidOrSeen) {
  Player player({{"Gold", 999}});
  PlayerInfoManager& profile = player.Profile();
  const auto isSold = [&] {
    profile.charge.ShowChargePopup();
    player.Run(0.5f);
    // Touches the place and not the button, because in the refused cases the button may be out of
    // reach.
    player.Tap(profile.charge.view.boxButton.CanvasPosition());
    return profile.starBox.IsActivedStarRewardPopup();
  };
  EXPECT_FALSE(isSold());
  profile.wallet.AddGold(1);
  profile.itemAdd.ShowItemAddPopup(ItemType::Bomb);
  EXPECT_FALSE(isSold());
  profile.itemAdd.HideItemAddPopup();
  EXPECT_TRUE(isSold());
}

TEST(StarBox, CountsAtTheirLimitNeverTurnNegative) {
  Player player({{"StarReward", INT_MAX}, {"StarRewardNum", INT_MAX}});
  player.Profile().starRewards.AddStarReward(3);
  ASSERT_TRUE(player.Tap(player.Profile().topBar.view.starBoxButton));
  ASSERT_TRUE(player.Tap(player.Profile().starBox.view.objStarRewardOKButton));
  // The price in stars stops growing at 30, however many boxes have been opened.
  EXPECT_EQ(player.Saved(StoreKeys::starReward), INT_MAX - 30);
  EXPECT_EQ(player.Saved(StoreKeys::starRewardNum), INT_MAX);
}

TEST(CollectionBook, PaysACompleteSetOnceAndSavesTheClaimWithTheGold) {
  Player player({{"HasCollection", "11121"}});
  CollectionBook& book = player.Profile().book;
  book.ShowCollectPopup();
  // Set 1 lacks card 3, so neither the set nor the missing card reacts to a touch.
  ASSERT_TRUE(player.Tap(*book.slotCollectSets[1]));
  ASSERT_TRUE(player.Tap(*book.slotCollects[3]));
  EXPECT_FALSE(book.IsActivedCollectRewardPopup() || book.IsActivedCollectInfoPopup());

  ASSERT_TRUE(player.Tap(*book.slotCollectSets[0]));
  EXPECT_EQ(player.Saved(StoreKeys::gold), 1000);
  // The short stored strings are filled up with 2 to their full lengths, 50 sets and 150 cards.
  EXPECT_EQ(player.Saved(StoreKeys::hasCollectionSet), "1" + std::string(49, '2'));
  EXPECT_EQ(player.Saved(StoreKeys::hasCollection), "11121" + std::string(145, '2'));
  ASSERT_TRUE(player.Tap(book.view.rewardOkButton));
  // The set is touched again both in the open book and after opening it anew, and the gold stays
  // at 1000.
  ASSERT_TRUE(player.Tap(*book.slotCollectSets[0]));
  book.ShowCollectPopup();
  ASSERT_TRUE(player.Tap(*book.slotCollectSets[0]));
  EXPECT_EQ(player.Profile().wallet.Gold(), 1000);

  ASSERT_TRUE(player.Tap(*book.slotCollects[4]));
  EXPECT_TRUE(player.Sees("Collection 4"));
  // A second touch in the same place closes the card's information again.
  player.Tap(book.slotCollects[4]->CanvasPosition());
  EXPECT_FALSE(book.IsActivedCollectInfoPopup());
}

TEST(CollectionBook, OpensWithTheNewCardInView) {
  Player player;
  PlayerInfoManager& profile = player.Profile();
  const ScrollView& list = profile.book.view.scrollRectCollect;
  for (int card = 0; card < Collection::cardCount; ++card) {
    profile.collection.AddCard(card);
    profile.book.ShowCollectPopup();
    const SlotCollect& cell = *profile.book.slotCollects[card];
    // The list scrolls its cells, so window and cell are both brought into canvas coordinates
    // before they are compared. The cell has to lie in the window completely.
    const Rect window = list.ToCanvas().Bounds(Rect::Around({}, *list.size));
    EXPECT_TRUE(window.Contains(cell.ToCanvas().Bounds(Rect::Around({}, *cell.size)))) << card;
  }
}

}  // namespace

}  // namespace dw

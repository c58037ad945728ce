/*
 * Decides what a star box holds. Draw picks a card by weight, lets FavourFirstSet replace it while
 * the first set is incomplete, and then picks an item by weight as well. Both picks share
 * DrawWeighted, and the item is stored as an index that Item later looks up.
 */
#include "profile/card_draw.h"

#include <array>
#include <numeric>
#include <span>

#include "platform/random.h"
#include "profile/collection.h"

namespace dw {
namespace {

// Cards grow rarer down the book, but for two that turn up often.
constexpr std::array<int, Collection::cardCount> cardWeights{100, 100, 100, 100, 100, 100,  //
                                                             80,  80,  80,  80,  80,  80,   //
                                                             60,  60,  60,  60,  60,  60,   //
                                                             40,  40,  40,  40,  40,  40,   //
                                                             25,  25,  25,  25,  225, 25,   //
                                                             15,  15,  15,  15,  915, 15,   //
                                                             10,  10,  10,  10,  10,  10,   //
                                                             7,   7,   7,   7,   7,   7,    //
                                                             5,   5,   5,   5,   5,   5,    //
                                                             2,   2,   2,   2,   2,   2};

constexpr std::array items{ItemType::BombM, ItemType::Pallette, ItemType::Rainbow,
                           ItemType::Hammer};
// Matched to `items` by position. The weights add up to 370, so BombM comes in 20 of 370 draws and
// Hammer in 200.
constexpr std::array itemWeights{20, 50, 100, 200};

constexpr int firstSetPercent = 25;

// Each weight is a stretch of the total, and the roll must lie below that total for the loop to
// end. For the items, a roll of 80 loses 20 and 50, and the 10 left is below 100, which gives
// index 2.
int DrawWeighted(std::span<const int> weights, Random& random) {
  int roll = random.Next(std::accumulate(weights.begin(), weights.end(), 0));
  int index = 0;
  while (roll >= weights[index]) roll -= weights[index++];
  return index;
}

// A newcomer is steered toward the first set, so that its reward comes soon.
int FavourFirstSet(int card, const Collection& owned, Random& random) {
  // Without card 0, the draw becomes card 0, but the roll below can still turn it into card 1, or
  // into card 2 if card 1 is owned.
  if (!owned.HasCard(0)) card = 0;
  const int wanted = owned.HasCard(1) ? 2 : 1;
  if (owned.HasCard(wanted) || card == wanted) return card;
  return random.Next(100) < firstSetPercent ? wanted : card;
}

}  // namespace

CardDraw CardDraw::Draw(const Collection& owned, Random& random) {
  // The item is drawn even when the card is new, because ownership is not settled here.
  const int card = FavourFirstSet(DrawWeighted(cardWeights, random), owned, random);
  return {card, DrawWeighted(itemWeights, random)};
}

ItemType CardDraw::Item() const { return items[itemCode]; }

}  // namespace dw

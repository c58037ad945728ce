/*
 * Keeps the player's cards and paid sets as flags in memory and as texts of '1' and '2' in the
 * store. Load must run before the flags reflect what was saved. AddCard and MarkSetClaimed change
 * one flag and then write both texts and save.
 */
#include "profile/collection.h"

#include <algorithm>
#include <span>

#include "data/store_keys.h"

namespace dw {
namespace {

constexpr char yes = '1';
constexpr char no = '2';

// Two sets in a row pay the same.
constexpr std::array setRewards{1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 10000};

// An empty text leaves the flags as they are. A text shorter than the fallback is filled up with
// '2' and written back, so reading by index stays within it; the fallback must be at least as long
// as `flags`.
void LoadFlags(Store& store, TextKey key, std::span<bool> flags) {
  std::string text = store.GetString(key);
  if (text.empty()) return;
  if (text.size() < key.fallback.size()) {
    text.resize(key.fallback.size(), no);
    store.SetString(key, text);
  }
  for (size_t i = 0; i < flags.size(); ++i) flags[i] = text[i] == yes;
}

void StoreFlags(Store& store, TextKey key, std::span<const bool> flags) {
  std::string text(key.fallback);
  std::ranges::transform(flags, text.begin(), [](bool flag) { return flag ? yes : no; });
  store.SetString(key, text);
}

}  // namespace

void Collection::Load() {
  LoadFlags(store, StoreKeys::hasCollection, hasCollect);
  LoadFlags(store, StoreKeys::hasCollectionSet, hasCollectSet);
  currentCollectNum = 0;
}

bool Collection::IsSetComplete(int set) const {
  return std::ranges::all_of(std::span(hasCollect).subspan(set * cardsPerSet, cardsPerSet),
                             std::identity());
}

// Sets 0 and 1 pay 1000, and sets 18 and 19 pay 10000.
int Collection::SetReward(int set) { return setRewards[set / 2]; }

void Collection::AddCard(int card) {
  hasCollect[card] = true;
  // One-based, so that 0 can mean no new card.
  currentCollectNum = card + 1;
  SaveColletion();
}

void Collection::MarkSetClaimed(int set) {
  hasCollectSet[set] = true;
  SaveColletion();
}

void Collection::SaveColletion() {
  StoreFlags(store, StoreKeys::hasCollection, hasCollect);
  StoreFlags(store, StoreKeys::hasCollectionSet, hasCollectSet);
  store.Save();
}

}  // namespace dw

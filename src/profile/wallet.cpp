/*
 * Holds the gold and item counts in memory and writes changes through to the store. Gold changes
 * meet in ChangeGoldCount and item changes in SetItemCount, where the saving is done. Load has to
 * run before any change, since the counts start at 0 and a change made first would overwrite the
 * saved one.
 */
#include "profile/wallet.h"

#include "data/store_keys.h"
#include "profile/saturating.h"

namespace dw {
namespace {

struct Refill {
  int price;
  int count;
};

// By ItemType. The last row is only ever shown.
constexpr std::array<Refill, DataMaster::itemTypeCount + 1> refills{{
    {DataMaster::item1Value, DataMaster::item1CountMax},
    {DataMaster::item2Value, DataMaster::item2CountMax},
    {DataMaster::item3Value, DataMaster::item3CountMax},
    {DataMaster::item4Value, DataMaster::item4CountMax},
    {DataMaster::item5Value, DataMaster::item5CountMax},
    {DataMaster::item6Value, DataMaster::item5CountMax},
}};

bool IsItem(ItemType type) { return type >= ItemType::Hammer && type < ItemType::End; }

// Anything that is not an item, End included, gets the last row instead of an index outside the
// table.
const Refill& RefillOf(ItemType type) {
  return IsItem(type) ? refills[Index(type)] : refills.back();
}

}  // namespace

void Wallet::Load() {
  gold = store.GetInt(StoreKeys::gold);
  for (size_t i = 0; i < itemCounts.size(); ++i) itemCounts[i] = store.GetInt(StoreKeys::items[i]);
  if (onGoldChanged) onGoldChanged(gold);
}

void Wallet::ChangeGoldCount(int count) {
  // With 1,999,999,900 gold, adding 200 stops at 2,000,000,000. The cap comes first, so that the
  // store and the listener get the same number.
  gold = std::min(count, maxGold);
  store.SetInt(StoreKeys::gold, gold);
  store.Save();
  if (onGoldChanged) onGoldChanged(gold);
}

void Wallet::AddGold(int count) { ChangeGoldCount(SaturatingSum(gold, count)); }

void Wallet::UseGold(int count) {
  // The count is widened before its sign is turned, since the lowest int has no positive
  // counterpart.
  if (gold >= 1 && gold >= count) ChangeGoldCount(SaturatingSum(gold, -std::int64_t{count}));
}

int Wallet::ItemCount(ItemType type) const { return IsItem(type) ? itemCounts[Index(type)] : 0; }

// A kind that has no count is only saved, like every other change that finds nothing to do.
void Wallet::UseItem(ItemType type) {
  if (!IsItem(type)) return store.Save();
  if (ItemCount(type) > 0) AddItemCount(type, -1);
}

void Wallet::AddItemCount(ItemType type, int count) {
  SetItemCount(type, SaturatingSum(ItemCount(type), count));
}

void Wallet::AddOneOfEachItem() {
  for (int type = 0; type < DataMaster::itemTypeCount; ++type) {
    AddItemCount(static_cast<ItemType>(type), 1);
  }
}

void Wallet::SetItemCount(ItemType type, int count) {
  if (IsItem(type)) {
    itemCounts[Index(type)] = count;
    store.SetInt(StoreKeys::items[Index(type)], count);
  }
  store.Save();
}

// Sets rather than adds, so a larger stock falls to the refill's count.
void Wallet::MaxItemCount(ItemType type) { SetItemCount(type, RefillCount(type)); }

int Wallet::RefillPrice(ItemType type) { return RefillOf(type).price; }

int Wallet::RefillCount(ItemType type) { return RefillOf(type).count; }

}  // namespace dw

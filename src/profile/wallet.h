#pragma once

#include <array>
#include <functional>

#include "data/data_master.h"

namespace dw {

class Store;

// The player's gold and items. Every change is saved at once. `ItemType::End` has a count of 0
// that never changes.
class Wallet {
 public:
  static constexpr int maxGold = 2'000'000'000;

  explicit Wallet(Store& store) : store(store) {}

  void Load();

  int Gold() const { return gold; }
  void ChangeGold(int count) { ChangeGoldCount(count); }
  void AddGold(int count);
  // Pays only what the gold covers, and says nothing: look at `Gold` first.
  void UseGold(int count);

  int ItemCount(ItemType type) const;
  void UseItem(ItemType type);
  void AddItemCount(ItemType type, int count);
  void AddOneOfEachItem();
  void SetItemCount(ItemType type, int count);
  // Sets the count that a refill brings.
  void MaxItemCount(ItemType type);

  static int RefillPrice(ItemType type);
  static int RefillCount(ItemType type);

  std::function<void(int gold)> onGoldChanged;

 private:
  void ChangeGoldCount(int count);

  Store& store;
  int gold = 0;
  std::array<int, DataMaster::itemTypeCount> itemCounts{};
};

}  // namespace dw

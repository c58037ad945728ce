#pragma once

#include <array>

namespace dw {

class Store;

// Which of the jewel cards the player owns, and which sets of three have paid their reward.
class Collection {
 public:
  static constexpr int cardsPerSet = 3;
  static constexpr int setCount = 20;
  static constexpr int cardCount = setCount * cardsPerSet;

  explicit Collection(Store& store) : store(store) {}

  void Load();

  bool HasCard(int card) const { return hasCollect[card]; }
  bool IsSetComplete(int set) const;
  bool IsSetClaimed(int set) const { return hasCollectSet[set]; }
  // In gold.
  static int SetReward(int set);

  // Both are saved in the frame of the call, and so together with the price or the reward.
  void AddCard(int card);
  void MarkSetClaimed(int set);

  // 1 + the card that the last box added, until the book has shown it; else 0.
  int currentCollectNum = 0;

 private:
  void SaveColletion();

  Store& store;
  std::array<bool, cardCount> hasCollect{};
  std::array<bool, 50> hasCollectSet{};  // As long as the stored text, which has room to spare.
};

}  // namespace dw

#pragma once

namespace dw {

class Store;
class TopBar;

// The stars gathered toward the next star box, and the two counters that show them.
class StarRewards {
 public:
  StarRewards(Store& store, TopBar& topBar) : store(store), topBar(topBar) {}

  void Load();

  int StarRewardCount() const { return count; }
  // The boxes opened with stars so far.
  int StarRewardCountNum() const { return boxCount; }
  // The stars that the next box costs.
  int Threshold() const;
  bool CanOpenBox() const { return count >= Threshold(); }

  void SetStarReward(int value);
  void AddStarReward(int value);
  void PayForBox();

  // The counter of the stage screen runs apart from the real count while won stars fly to it.
  void ChangeStarRewardTextGame(int value);
  void ResetStarRewardTextGame();

 private:
  Store& store;
  TopBar& topBar;
  int count = 0;
  int boxCount = 0;
  int starRewardTextGameValue = 0;
};

}  // namespace dw

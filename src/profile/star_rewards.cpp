/*
 * Keeps the star count and the number of boxes paid with stars, stores both and mirrors them on
 * the top bar. Changes to the real count pass through SetStarReward, which also brings the stage
 * counter back in line.
 */
#include "profile/star_rewards.h"

#include <array>

#include "data/store_keys.h"
#include "profile/saturating.h"
#include "profile/top_bar.h"

namespace dw {
namespace {

// By the boxes opened so far; the last holds from then on.
constexpr std::array thresholds{3, 5, 10, 15, 15, 20, 20, 30};

}  // namespace

void StarRewards::Load() {
  // Read first, because SetStarReward works out the threshold from it.
  boxCount = store.GetInt(StoreKeys::starRewardNum);
  SetStarReward(store.GetInt(StoreKeys::starReward));
}

int StarRewards::Threshold() const {
  return boxCount >= 0 && boxCount < std::ssize(thresholds) ? thresholds[boxCount]
                                                            : thresholds.back();
}

void StarRewards::SetStarReward(int value) {
  count = value;
  store.SetInt(StoreKeys::starReward, count);
  store.Save();
  topBar.SetMenuStars(count, Threshold());
  topBar.SetBoxReady(CanOpenBox());
  ResetStarRewardTextGame();
}

void StarRewards::AddStarReward(int value) { SetStarReward(SaturatingSum(count, value)); }

void StarRewards::PayForBox() {
  // Taken before the box count rises, or the next box's price would be charged. With 4 stars and
  // no box opened, the price is 3, leaving 1 star toward a threshold of 5.
  const int price = Threshold();
  boxCount = SaturatingSum(boxCount, 1);
  store.SetInt(StoreKeys::starRewardNum, boxCount);
  AddStarReward(-price);
}

void StarRewards::ChangeStarRewardTextGame(int value) {
  starRewardTextGameValue = SaturatingSum(starRewardTextGameValue, value);
  topBar.SetStageStars(starRewardTextGameValue, Threshold());
}

void StarRewards::ResetStarRewardTextGame() {
  starRewardTextGameValue = count;
  topBar.SetStageStars(count, Threshold());
}

}  // namespace dw

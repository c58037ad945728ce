#include "stages/need_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <vector>

namespace dw {
namespace {

// A few trials say little about the spread, so it leans on what is usual, as if on so many more.
constexpr float usualScatter = 0.26f;
constexpr float usualScatterWeight = 4;

// No limit wins the plays that are lost in another way, so the search stops short of the rest.
constexpr float mostOfReach = 0.995f;

}  // namespace

NeedModel::NeedModel(std::span<const Trial> trials) {
  std::vector<float> logs;
  for (const Trial& trial : trials) {
    if (trial.isWon) logs.push_back(std::log(static_cast<float>(std::max(trial.needed, 1))));
  }
  scatter = usualScatter;
  if (logs.empty()) return;

  const auto count = static_cast<float>(logs.size());
  reach = count / static_cast<float>(trials.size());
  logMean = std::accumulate(logs.begin(), logs.end(), 0.0f) / count;
  float squares = usualScatterWeight * usualScatter * usualScatter;
  for (float value : logs) squares += (value - logMean) * (value - logMean);
  // The last factor allows for the error of the mean itself.
  scatter = std::sqrt(squares / (usualScatterWeight + count - 1) * (1 + 1 / count));
}

float NeedModel::WinRate(float limit) const {
  // Needs are whole numbers: a limit of n covers all that round to n.
  const float deviations = (std::log(limit + 0.5f) - logMean) / scatter;
  return reach * 0.5f * std::erfc(-deviations / std::numbers::sqrt2_v<float>);
}

float NeedModel::LimitFor(float winRate, float ceiling) const {
  if (reach == 0) return ceiling;
  float low = 0, high = ceiling;
  while (high - low > 0.05f) {
    const float middle = (low + high) / 2;
    (WinRate(middle) < std::min(winRate, mostOfReach * reach) ? low : high) = middle;
  }
  return high;
}

}  // namespace dw

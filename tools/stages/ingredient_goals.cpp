#include <algorithm>

#include "stages/ingredient_kinds.h"

namespace dw::ingredient {
namespace {

// A favoured colour falls more often, and more often still for a player who keeps failing.
constexpr int favouredWeight = 260;

}  // namespace

void Colors(Draft& draft) {
  const std::vector<int> colors = draft.Colors(draft.Between(1, 3));
  const bool isFavoured = colors.size() == 1 && draft.Chance(60);
  const float each = (isFavoured ? 290.0f : 210.0f) - 12.0f * static_cast<float>(colors.size());
  for (int color : colors) {
    draft.info.starGoals[color] =
        draft.ScaledByFlow(each / static_cast<float>(draft.ColorCount()), 8, 300);
    if (isFavoured) draft.info.starPers[color] = favouredWeight;
  }
}

void Marbles(Draft& draft) {
  // By the number of colours, from three: how many of each size twenty moves make.
  constexpr float made[3][DataMaster::bombTypeCount] = {
      {5, 5, 7, 3}, {6, 4, 3, 0}, {5, 2.5f, 0, 0}};
  const auto& rates = made[draft.ColorCount() - 3];
  const int sizeCount = draft.ColorCount() == 5 ? 2 : draft.ColorCount() == 4 ? 3 : 4;
  for (int size : {draft.rand.Next(sizeCount), draft.rand.Next(sizeCount)}) {
    draft.info.specialGoals[size] = draft.Scaled(rates[size], 1, 15);
  }
}

void LongLinks(Draft& draft) {
  // Against the clock the count is the only thing to tune, so it has to be a large one.
  const int extra = draft.IsTimed() ? 0 : draft.Between(0, 2);
  draft.info.overCount = 5 + extra + 2 * (DataMaster::colorCount - draft.ColorCount());
  draft.info.overGoal = draft.Scaled(12.0f - 3.0f * static_cast<float>(extra), 2, 30);
}

void Score(Draft& draft) { draft.info.scoreGoal = 100 * draft.ScaledByFlow(40, 15, 500); }

void Combo(Draft& draft) { draft.info.comboGoal = draft.ScaledByFlow(30, 5, 300); }

// The well does not refill, so it is the number of balls that makes these stages long.
void ClearColors(Draft& draft) {
  for (int color : draft.Colors(draft.size < 0.7f ? 1 : 2)) draft.info.clearStarGoals[color] = 1;
  draft.info.ballCount = std::max(draft.info.ballCount, draft.Scaled(52, 42, 59));
}

void ClearAll(Draft& draft) {
  draft.info.clearStarGoals.fill(1);
  draft.info.ballCount = draft.Between(45, 59);
}

}  // namespace dw::ingredient

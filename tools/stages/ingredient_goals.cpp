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
      {7, 7, 9, 4}, {8, 6, 4, 0}, {6, 2.5f, 0, 0}};
  const auto& rates = made[draft.ColorCount() - 3];
  const int sizeCount = draft.ColorCount() == 5 ? 2 : draft.ColorCount() == 4 ? 3 : 4;
  for (int size : {draft.rand.Next(sizeCount), draft.rand.Next(sizeCount)}) {
    draft.info.specialGoals[size] = draft.Scaled(rates[size], 1, 15);
  }
}

void LongLinks(Draft& draft) {
  constexpr int lengths[] = {12, 7, 5};  // By the number of colours, from three.
  // Against the clock the count is the only thing to tune, so it has to be a large one.
  const int extra = draft.IsTimed() ? 0 : draft.Between(0, 2);
  draft.info.overCount = lengths[draft.ColorCount() - 3] + extra;
  draft.info.overGoal = draft.Scaled(12.0f - 3.0f * static_cast<float>(extra), 2, 30);
}

void Score(Draft& draft) { draft.info.scoreGoal = 100 * draft.ScaledByFlow(42, 15, 500); }

void Combo(Draft& draft) { draft.info.comboGoal = draft.ScaledByFlow(36, 5, 300); }

// The well does not refill, so these two are short puzzles whatever the size.
void ClearColors(Draft& draft) {
  const int count = draft.Chance(40) ? 2 : 1;
  for (int color : draft.Colors(count)) draft.info.clearStarGoals[color] = 1;
}

void ClearAll(Draft& draft) { draft.info.clearStarGoals.fill(1); }

}  // namespace dw::ingredient

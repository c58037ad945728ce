/*
 * Moves a shown number up to its target in strides that shrink as the gap closes; a target at or
 * below the start is shown at once.
 */
#include "hud/count_up.h"

#include <array>

namespace dw {

int CountUpStep(int gap) {
  struct Stride {
    int gapAbove;
    int step;
  };
  constexpr auto strides = std::to_array<Stride>(
      {{2048, 1024}, {1024, 512}, {512, 256}, {128, 64}, {32, 16}, {8, 4}, {4, 2}});
  // The first match wins, so the strides must run from large to small: a gap of 100 passes 32 and
  // moves by 16. No step exceeds its gap, so the target is not overshot.
  for (const Stride& stride : strides) {
    if (gap > stride.gapAbove) return stride.step;
  }
  return 1;
}

Sequence PlayScoreUpEffect(Label& text, int from, int to) {
  for (int shown = from; shown < to;) {
    shown += CountUpStep(to - shown);
    text.SetNumber(shown);
    co_await Seconds(countUpInterval);
  }
  text.SetNumber(to);
}

}  // namespace dw

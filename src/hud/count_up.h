#pragma once

#include "platform/label.h"
#include "platform/sequence.h"

namespace dw {

// Seconds between two steps of a number that counts up.
inline constexpr float countUpInterval = 0.04f;

// How far a shown number moves when it is `gap` short of its target: long strides, then short ones.
int CountUpStep(int gap);

Sequence PlayScoreUpEffect(Label& text, int from, int to);

}  // namespace dw

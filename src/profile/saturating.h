#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dw {

// A sum that stops at the ends of the range of int.
constexpr int SaturatingSum(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

}  // namespace dw

#pragma once

#include <cstdint>
#include <string_view>

namespace dw {

// Random numbers that are the same for the same seed on every machine, which the standard
// library's distributions do not promise.
class Random {
 public:
  // Streams of different names are independent, so that one user's draws never shift another's.
  explicit Random(std::uint64_t seed, std::string_view stream = {});

  // A whole number with low <= r < high; `low` when the range is empty.
  int Next(int low, int high);
  int Next(int count) { return Next(0, count); }
  // A number with low <= r < high.
  float Range(float low, float high);
  std::uint64_t Bits();

 private:
  std::uint64_t state;
};

}  // namespace dw

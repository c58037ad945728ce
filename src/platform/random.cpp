#include "platform/random.h"

namespace dw {

Random::Random(std::uint64_t seed, std::string_view stream) : state(seed) {
  state = Bits();
  for (const char letter : stream) state = Bits() ^ static_cast<unsigned char>(letter);
}

// A counter run through a strong mixing function (SplitMix64).
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int Random::Next(int low, int high) {
  if (high <= low) return low;
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float Random::Range(float low, float high) {
  constexpr int precision = 24;  // The bits that a float holds exactly.
  return low + (high - low) * static_cast<float>(Bits() >> (64 - precision)) / (1 << precision);
}

}  // namespace dw

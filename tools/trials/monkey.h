#pragma once

#include <cstdint>

namespace dw {

// Plays the whole headless game at random for that many game minutes: taps, strokes, double taps,
// back keys, stalls, restarts and failing services. The seed also chooses the profile it starts
// from. Throws a `std::logic_error` on a screen that can't be left, a pool that leaks, or a profile
// that differs after a restart.
void RunMonkey(std::uint64_t seed, double minutes);

}  // namespace dw

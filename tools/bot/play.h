#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace dw {

class StageTable;

enum class PlayResult {
  Won,
  Lost,
  Finished,  // A ranked game.
  Stuck,     // No end in reach.
};

std::string_view NameOf(PlayResult result);

struct PlayOptions {
  std::shared_ptr<const StageTable> stages;  // Without them, the game's own.
  int stage = 1;
  std::uint64_t seed = 1;
  // Returns the moment the last goal is met: before the bonus, so without its points and the stars.
  bool stopAtClear = false;
};

struct PlayReport {
  int stage = 0;
  std::uint64_t seed = 0;
  PlayResult result = PlayResult::Stuck;
  int moves = 0;  // Chains, and shakes that were not free.
  int left = 0;   // Turns or seconds.
  // The smallest limit with which this same play would have been won. No choice of the bot depends
  // on the limit, so one play with a generous limit tells the outcome at every smaller one.
  int needed = 0;
  int score = 0;
  int stars = 0;
  int maxLink = 0;
  int bestCombo = 0;
  double gameSeconds = 0;
};

// Plays one stage of the real game, headless and from a fresh profile. The same options give the
// same report. Throws a `std::logic_error` if a piece leaves the well or a pool leaks.
PlayReport PlayStage(const PlayOptions& options);

// One line of JSON, without the line feed.
std::string ToJson(const PlayReport& report);

}  // namespace dw

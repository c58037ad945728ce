/*
 * Tests stage lines of the older layout for goals that their own pieces or colours cannot meet,
 * and returns the first failure as text. CheckShortLines splits the text and wraps each line of
 * the right width in a ShortLine, which runs its tests in a fixed order. Cells are parsed on
 * demand, so a BadStageCell can come from the constructor as well as from a test; the handler
 * around both turns it into a message, which ends the search just as a failed test does.
 */
#include "data/short_line_check.h"

#include <fmt/core.h>

#include <cstdint>

#include "data/stage_columns.h"
#include "data/stage_text.h"

namespace dw {
namespace {

// The first column of each field that the tests read.
namespace column {
// Zero-based cell indexes, which must agree with the column numbers in ForEachColumn.
constexpr int starPers = 3, starGoals = 8, rockCounts = 17, batCounts = 20, ghostCounts = 23,
              rockGoal = 26, batGoal = 27, ghostGoal = 28, jellyCounts = 29, jellyGoal = 39,
              timeBombGoal = 48, ufoGoals = 50, clearStarGoals = 59, frogCounts = 65, frogGoal = 68,
              iceCounts = 69, iceGoal = 73, webCounts = 74, webGoal = 76, jailCounts = 77,
              reaperCount = 84, reaperGoal = 95, timeBombCounts = 96, ballCount = 135;
}

// Later stages may hold saucers and jails of a colour that does not fall.
constexpr PerColor<int> lastStageForUFOTest = {79, 110, 110, 110, 110};
constexpr int lastStageForJailTest = 90;

// One line under test. A cell is read only when a test needs it.
class ShortLine {
 public:
  explicit ShortLine(StageCells cells) : cells(cells), stage(Number(0)) {
    // A colour is present when its weight is not 0; the tests below rely on these flags.
    for (int color = 0; color < DataMaster::colorCount; ++color) {
      isPresent[color] = Number(column::starPers + color) != 0;
    }
  }

  std::optional<std::string> Check() const {
    const char* failed = FirstFailedTest();
    if (!failed) return {};
    return fmt::format("InputDB Error, key:{0}, {1}", stage, failed);
  }

 private:
  const char* FirstFailedTest() const {
    if (WantsAbsentColor(column::starGoals)) return "Color Error";
    if (HasTooFew(column::rockCounts, 3, column::rockGoal)) return "Rock Error";
    if (HasTooFew(column::batCounts, 3, column::batGoal)) return "Bat Error";
    if (HasTooFew(column::ghostCounts, 3, column::ghostGoal)) return "Ghost Error";
    if (HasTooLittleJelly()) return "Jelly Error";
    if (HasUFOOfAbsentColor()) return "UFO Error";
    if (WantsAbsentColor(column::clearStarGoals)) return "Clear Error";
    if (HasTooFew(column::frogCounts, 3, column::frogGoal)) return "Frog Error";
    if (HasTooFew(column::iceCounts, 3, column::iceGoal)) return "Ice Error";
    if (HasTooFew(column::webCounts, 2, column::webGoal)) return "Web Error";
    // Stage 90 is still tested; from 91 on, the jail cells are not even read.
    if (stage <= lastStageForJailTest && WantsAbsentColor(column::jailCounts)) return "Jail Error";
    if (HasTooFew(column::reaperCount, 1, column::reaperGoal)) return "Reaper Error";
    if (HasTooFew(column::timeBombCounts, 15, column::timeBombGoal)) return "TimeBomb Error";
    const int balls = Number(column::ballCount);
    // Both limits are allowed: 35 and 59 pass, 34 and 60 fail.
    if (balls < StageInfo::minBallCount || balls > StageInfo::maxBallCount)
      return "BallCount Error";
    return nullptr;
  }

  int Number(int index) const { return ReadStageNumber(cells, index); }

  bool WantsAbsentColor(int first, int color) const {
    return !isPresent[color] && Number(first + color) > 0;
  }

  bool WantsAbsentColor(int first) const {
    for (int color = 0; color < DataMaster::colorCount; ++color) {
      if (WantsAbsentColor(first, color)) return true;
    }
    return false;
  }

  bool HasUFOOfAbsentColor() const {
    for (int color = 0; color < DataMaster::colorCount; ++color) {
      // The limit depends on the colour: at stage 80 colour 0 is no longer tested, while colours 1
      // to 4 are tested up to 110.
      if (stage <= lastStageForUFOTest[color] && WantsAbsentColor(column::ufoGoals, color)) {
        return true;
      }
    }
    return false;
  }

  // Adds up `count` adjacent cells in 64 bits, so that large cells cannot overflow the sum. Counts
  // of 2, 3 and 4 satisfy a goal of 9 but not one of 10.
  bool HasTooFew(int first, int count, int goal) const {
    std::int64_t pieces = 0;
    for (int i = 0; i < count; ++i) pieces += Number(first + i);
    return pieces < Number(goal);
  }

  bool HasTooLittleJelly() const {
    std::int64_t jelly = 0;
    // The ten entries run through the five colours twice, so entry 7 belongs to colour 2. Jelly of
    // an absent colour does not count toward the goal.
    for (int entry = 0; entry < 2 * DataMaster::colorCount; ++entry) {
      if (isPresent[entry % DataMaster::colorCount]) jelly += Number(column::jellyCounts + entry);
    }
    return jelly < Number(column::jellyGoal);
  }

  // Must stay declared before `stage`, whose initialiser already reads a cell through Number.
  StageCells cells;
  int stage;
  PerColor<bool> isPresent;
};

}  // namespace

std::optional<std::string> CheckShortLines(std::string_view text) {
  std::vector<std::string_view> lines, cells;
  SplitText(text, '\n', lines);
  for (std::size_t line = 0; line < lines.size(); ++line) {
    SplitText(lines[line], ',', cells);
    if (cells.size() != shortStageColumnCount) continue;
    try {
      if (auto message = ShortLine(cells).Check()) return message;
    } catch (const BadStageCell& error) {
      return fmt::format("line {}, {}", line + 1, error.what());
    }
  }
  return {};
}

}  // namespace dw

/*
 * Turns the text of a --stages option into a checked range, both ends included, with 1 <= first <=
 * last <= 9999.
 */
#include "stage_range.h"

#include <CLI/Error.hpp>
#include <charconv>
#include <string_view>

namespace dw {
namespace {

constexpr int highestStageNumber = 9999;

// 0 for anything but a whole number.
int ParseNumber(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  // A number too large for an int is matched to its end but leaves 0.
  return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

StageRange ParseStageRange(const std::string& text) {
  const std::size_t dash = text.find('-');
  const int first = ParseNumber(text.substr(0, dash));
  const int last = dash == std::string::npos ? first : ParseNumber(text.substr(dash + 1));
  // An unreadable number is 0 and fails here too: "7-" gives 7 and 0, and "1-2-3" gives 1 and 0.
  if (first < 1 || last < first || last > highestStageNumber) {
    throw CLI::ValidationError("--stages", "expected a stage or a range, such as 7 or 1-100");
  }
  return {first, last};
}

}  // namespace dw

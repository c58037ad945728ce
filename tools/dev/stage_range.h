#pragma once

#include <string>

namespace dw {

struct StageRange {
  int first = 0;
  int last = 0;

  int Count() const { return last - first + 1; }
};

// Reads the value of a --stages option, "7" or "1-100". Throws a `CLI::ValidationError`.
StageRange ParseStageRange(const std::string& text);

}  // namespace dw

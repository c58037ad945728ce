#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dw {

// Looks for contradictions in the lines of the older layout, which ends after column 135, and
// describes the first one, or the first unreadable cell that a test needs. Other lines pass.
std::optional<std::string> CheckShortLines(std::string_view text);

}  // namespace dw

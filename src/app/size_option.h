#pragma once

#include <optional>
#include <string_view>

#include "platform/drawing.h"

namespace dw {

// Reads "720x1280". None if the text is no such size, or not one that a display could have.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

}  // namespace dw

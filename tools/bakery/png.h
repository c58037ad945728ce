#pragma once

#include <cstdint>
#include <vector>

#include "bakery/files.h"

namespace dw::bakery {

// Writes straight-alpha ARGB pixels, trading size for speed.
void WritePng(const std::vector<uint32_t>& pixels, int width, const Path& file);

}  // namespace dw::bakery

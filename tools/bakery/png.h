#pragma once

#include <cstdint>
#include <vector>

#include "bakery/files.h"

namespace dw::bakery {

// From the ARGB that Cairo paints to the ARGB that a PNG holds.
uint32_t Unpremultiplied(uint32_t pixel);

// Writes straight-alpha ARGB pixels, trading size for speed.
void WritePng(const std::vector<uint32_t>& pixels, int width, const Path& file);

}  // namespace dw::bakery

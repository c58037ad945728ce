#pragma once

#include "bakery/picture.h"

namespace dw::bakery {

// Writes a PNG for the artist: every picture on the night sky, with its name underneath.
void WriteContactSheet(const std::vector<Picture>& pictures, const Path& file);

}  // namespace dw::bakery

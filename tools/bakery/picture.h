#pragma once

#include <cstdint>
#include <vector>

#include "bakery/sheet.h"

namespace dw::bakery {

constexpr int longestSide = 2046;  // Of a picture with its padding, in pixels; a multiple of six.
constexpr int padding = 2;  // Pixels around each picture, so that filtering sees no neighbour.

// A rendered symbol.
struct Picture {
  Symbol symbol;          // Without its markup.
  uint64_t sourceHash{};  // Of all that it was rendered from.
  int width{}, height{};
  std::vector<uint32_t> pixels;  // Premultiplied ARGB, top row first.
};

// Cuts away the clear edges of a picture, unless it is sliced. Returns how much that was, in canvas
// units: left, top, right, bottom.
std::array<float, 4> Trim(Picture& picture);

// Renders a sheet, taking from `earlier` the pictures whose source has not changed.
std::vector<Picture> Render(const Sheet& sheet, const std::vector<Path>& sharedFiles,
                            const std::vector<Picture>& earlier);

// The file that carries a sheet's pictures from the rendering step to the packing step.
// Returns whether it changed.
bool SavePictures(const std::vector<Picture>& pictures, const Path& file);
// A missing or cut-off file holds no pictures.
std::vector<Picture> LoadPictures(const Path& file);

}  // namespace dw::bakery

/*
 * Converts Cairo's premultiplied pixels to straight alpha and writes them as PNG files through
 * libpng's simplified API.
 */
#include "bakery/png.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace dw::bakery {

uint32_t Unpremultiplied(uint32_t pixel) {
  const uint32_t alpha = pixel >> 24;
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

void WritePng(const std::vector<uint32_t>& pixels, int width, const Path& file) {
  std::filesystem::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = pixels.size() / width;
  // On a little-endian machine the bytes of an ARGB integer lie in memory as B, G, R, A.
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

}  // namespace dw::bakery

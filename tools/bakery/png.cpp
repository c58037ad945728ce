#include "bakery/png.h"

#include <png.h>

#include <bit>
#include <stdexcept>

namespace dw::bakery {

void WritePng(const std::vector<uint32_t>& pixels, int width, const Path& file) {
  std::filesystem::create_directories(file.parent_path());
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = pixels.size() / width;
  image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(file.string() + ": " + image.message);
  }
}

}  // namespace dw::bakery

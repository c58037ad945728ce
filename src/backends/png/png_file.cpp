#include "backends/png/png_file.h"

#include <png.h>

#include <stdexcept>

namespace dw {
namespace {

void Require(int isDone, const png_image& image, const std::filesystem::path& file) {
  if (!isDone) throw std::runtime_error(file.string() + ": " + image.message);
}

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Require(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{{static_cast<int>(image.width), static_cast<int>(image.height)}};
  bitmap.pixels.resize(PNG_IMAGE_SIZE(image));
  Require(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image, file);
  return bitmap;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.size.width),
                  .height = static_cast<png_uint_32>(bitmap.size.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  Require(png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), 0, nullptr), image,
          file);
}

}  // namespace dw

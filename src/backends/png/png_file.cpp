/*
 * Reads and writes PNG files as RGBA with 8 bits to a channel. ReadPng and WritePng handle a whole
 * picture through libpng's simplified interface. PngRows uses the classic one: its constructor
 * reads the header and sets up the conversions, and each Read continues from the row where the
 * last one stopped.
 */
#include "backends/png/png_file.h"

#include <png.h>

#include <cstdio>
#include <stdexcept>

namespace dw {
namespace {

// The image is taken by reference because the call that yields `isDone` also fills in its message.
void Require(int isDone, const png_image& image, const std::filesystem::path& file) {
  if (!isDone) throw std::runtime_error(file.string() + ": " + image.message);
}

// libpng reports an error by jumping back to where the reading began; nothing that needs
// destroying may live in between, so the message is copied into place.
[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
  auto& problem = *static_cast<std::array<char, 200>*>(png_get_error_ptr(png));
  std::snprintf(problem.data(), problem.size(), "%s", message);
  png_longjmp(png, 1);
}

// Without a handler of ours, libpng would print its warnings to stderr.
void Ignore(png_structp, png_const_charp) {}

}  // namespace

Bitmap ReadPng(const std::filesystem::path& file) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Require(png_image_begin_read_from_file(&image, file.c_str()), image, file);
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{{static_cast<int>(image.width), static_cast<int>(image.height)}};
  // The size follows from the format, so that must be set first: 10 by 5 pixels in RGBA need 200
  // bytes.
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

PngRows::PngRows(const std::filesystem::path& path)
    : name(path.string()), file(std::fopen(path.c_str(), "rb"), std::fclose) {
  if (!file) throw std::runtime_error(name + ": cannot be opened");
  // Stored in the member at once: its destructor then frees it even if this constructor throws.
  png_structp& png = decoder.png;
  png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem, JumpBack, Ignore);
  decoder.info = png ? png_create_info_struct(png) : nullptr;
  if (!decoder.info) throw std::runtime_error(name + ": out of memory");
  if (setjmp(png_jmpbuf(png))) Fail();
  png_init_io(png, file.get());
  png_read_info(png, decoder.info);
  if (png_get_interlace_type(png, decoder.info) != PNG_INTERLACE_NONE) {
    throw std::runtime_error(name + ": is interlaced");
  }
  // Together these turn palettes, greys, 16-bit channels and missing alpha into four bytes a
  // pixel, which the pitch in Read relies on.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, decoder.info);
  size = {static_cast<int>(png_get_image_width(png, decoder.info)),
          static_cast<int>(png_get_image_height(png, decoder.info))};
}

PngRows::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

void PngRows::Read(std::span<std::uint8_t> pixels) {
  const std::size_t pitch = std::size_t{4} * size.width;
  // Set anew in each call, since a jump into the constructor's finished frame would be undefined.
  if (setjmp(png_jmpbuf(decoder.png))) Fail();
  // Only whole rows are read: with a pitch of 400, a span of 1000 bytes gets two, and its last 200
  // stay untouched.
  for (std::size_t row = 0; row + pitch <= pixels.size(); row += pitch) {
    png_read_row(decoder.png, pixels.data() + row, nullptr);
  }
}

void PngRows::Fail() const { throw std::runtime_error(name + ": " + problem.data()); }

}  // namespace dw

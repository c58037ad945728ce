#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "platform/drawing.h"

struct png_struct_def;
struct png_info_def;

namespace dw {

// Both throw if the file cannot be used.
Bitmap ReadPng(const std::filesystem::path& file);
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

// Reads a picture a band of rows at a time, so that a big one is never whole in memory. Throws if
// the file cannot be used, or if it is interlaced, which would need all of it at once.
class PngRows {
 public:
  explicit PngRows(const std::filesystem::path& file);
  PngRows(const PngRows&) = delete;

  PixelSize Size() const { return size; }
  // The next rows as RGBA, as many as `pixels` holds.
  void Read(std::span<std::uint8_t> pixels);

 private:
  struct Decoder {
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    ~Decoder();
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
  };

  [[noreturn]] void Fail() const;

  std::string name;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
  Decoder decoder;
  PixelSize size;
  std::array<char, 200> problem{};  // libpng's complaint, kept without allocating.
};

}  // namespace dw

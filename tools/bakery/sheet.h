#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "bakery/files.h"
#include "bakery/xml.h"

namespace dw::bakery {

// One picture of a sheet: a top-level <symbol>, or one repetition of it.
struct Symbol {
  static constexpr int noIndex = -1;

  std::string name;
  int index = noIndex;             // Its place in the array `name`.
  std::array<float, 4> viewBox{};  // x, y, width, height, in canvas units.
  std::array<float, 4> slice{};    // left, top, right, bottom, in canvas units.
  float scale = 1.5f;              // Pixels to a canvas unit.
  std::string markup;

  std::string Id() const;
};

// A hand-written SVG file of pictures.
struct Sheet {
  // Throws on a malformed symbol, a name used twice or a gap in an array.
  explicit Sheet(const Path& file);

  std::string Name() const { return file.stem(); }
  std::runtime_error Error(std::string_view id, std::string_view problem) const;

  Path file;
  XmlDocument document;
  std::vector<Symbol> symbols;  // In the file's order, but each array is together and ascending.
};

}  // namespace dw::bakery

#pragma once

#include <pango/pangocairo.h>

#include <map>

#include "platform/drawing.h"

namespace dw {

// Keeps every glyph in use on one texture, so that all text can be drawn in one batch. When the
// page is full the cache forgets everything and begins a new generation, on a taller page if it
// may grow.
class GlyphCache {
 public:
  static constexpr float fontSize = 64;  // Of every font that is handed in.

  struct Key {
    PangoFont* font;
    PangoGlyph glyph;
    int size;          // Pixels to the em.
    int strokeHalves;  // Half pixels by which the shape is fattened.

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison.
    auto operator<=>(const Key&) const = default;
  };
  struct Glyph {
    const Texture* texture = nullptr;  // None for a blank.
    Rect rect;                         // In ems from the pen, y up.
    UvRect uv;
  };

  GlyphCache() = default;
  GlyphCache(const GlyphCache&) = delete;
  ~GlyphCache() { Forget(); }

  Glyph Get(const Key& key);
  int Generation() const { return generation; }

 private:
  struct Spot {
    int x, y;
  };

  Glyph Rasterise(const Key& key);
  Spot Reserve(PixelSize size);
  void Stamp(cairo_surface_t* mask, Spot spot);
  void Forget();

  Bitmap page;
  const Texture texture{.bitmap = &page};
  std::map<Key, Glyph> glyphs;  // Each key holds a reference to its font.
  int generation = 0;
  int pageHeight = 512;  // It grows to twice this when it fills.
  Spot cursor{};         // Glyphs are set in rows, left to right.
  int rowHeight = 0;
};

}  // namespace dw

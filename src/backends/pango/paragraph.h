#pragma once

#include <pango/pangocairo.h>

#include <vector>

#include "platform/text.h"

namespace dw {

// A text that is shaped and broken into lines. All lengths are in ems: text is always shaped at one
// size and scaled afterwards, so that it breaks and fits alike on every display.
class Paragraph {
 public:
  struct Glyph {
    PangoFont* font;
    PangoGlyph id;
    Vec2 pen;  // From the centre of the box, y up.
  };

  Paragraph();
  Paragraph(const Paragraph&) = delete;
  ~Paragraph() { g_object_unref(layout); }

  // Takes a new text, broken only at its line feeds.
  void Set(std::string_view text, std::string_view language);
  void Wrap(float width);

  Vec2 Size() const;
  int MissingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout); }
  // Wrapped text that runs right to left starts from the other side of its box.
  std::vector<Glyph> Place(float boxWidth, Align align) const;

 private:
  PangoLayout* layout;
  float linePitch = 1;
};

}  // namespace dw

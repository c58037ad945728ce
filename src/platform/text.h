#pragma once

#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/sprite.h"

namespace dw {

enum class Align { Left, Centre, Right };

// How a text looks. Lengths are in canvas units.
struct TextStyle {
  float size = 32;
  Color color;
  float strokeWidth = 0;  // How far the outline reaches beyond the letters.
  Color strokeColor = Color::Hex(0x241537);
  Align align = Align::Centre;
  bool isWrapped = false;  // Whether lines break by themselves; a line feed always breaks.
  float minSize = 20;      // A text that overflows its box shrinks, but not below this.
};

struct TextRequest {
  std::string_view text;  // UTF-8.
  TextStyle style;
  Vec2 box;                   // Centred on the origin; the text is centred in it vertically.
  std::string_view language;  // A BCP 47 tag; it picks glyph forms and line breaks.
  float pixelScale = 1;       // Pixels to a canvas unit on the display.
};

// The white shape of one glyph or of its outline, to be tinted when it is drawn.
struct GlyphQuad {
  const Texture* texture = nullptr;
  Rect rect;  // Canvas units from the centre of the box, y up.
  UvRect uv;
  bool isStroke = false;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // In drawing order: outlines first.
  Vec2 size;
  bool fits = true;
  int missingGlyphs = 0;
};

// Shapes, wraps and rasterises text.
class Typesetter {
 public:
  virtual ~Typesetter() = default;

  virtual TextLayout Layout(const TextRequest& request) = 0;
  // Changes when the glyph pages were emptied, which voids every earlier layout.
  virtual int Generation() const = 0;
};

}  // namespace dw

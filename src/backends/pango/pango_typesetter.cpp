#include "backends/pango/pango_typesetter.h"

#include <algorithm>
#include <cmath>

#include "backends/pango/glyph_cache.h"
#include "backends/pango/paragraph.h"

namespace dw {
namespace {

// Glyphs fall between pixels and grow in animations; some spare detail keeps them crisp.
constexpr float oversampling = 1.4f;
constexpr float finestScale = 1.75f;  // Pixels to a canvas unit; more would crowd the glyph page.
constexpr int pixelSizeStep = 4;      // Similar sizes share their glyphs.

bool Fits(Vec2 size, Vec2 room) {
  constexpr float tolerance = 0.01f;
  return size.x <= room.x + tolerance && size.y <= room.y + tolerance;
}

int GlyphPixels(float size, float pixelScale) {
  const float pixels = size * std::min(pixelScale * oversampling, finestScale);
  return std::max(1, static_cast<int>(std::lround(pixels / pixelSizeStep))) * pixelSizeStep;
}

}  // namespace

PangoTypesetter::PangoTypesetter()
    : paragraph(std::make_unique<Paragraph>()), glyphs(std::make_unique<GlyphCache>()) {}

PangoTypesetter::~PangoTypesetter() = default;

int PangoTypesetter::Generation() const { return glyphs->Generation(); }

TextLayout PangoTypesetter::Layout(const TextRequest& request) {
  if (request.text.empty()) return {};
  const Vec2 outline{2 * request.style.strokeWidth, 0};
  const Vec2 room = request.box - outline;
  paragraph->Set(request.text, request.language);
  const float size = ShrinkToFit(request.style, room);
  const Vec2 extent = paragraph->Size() * size;

  const int generation = Generation();
  TextLayout layout{Quads(request, size, room.x), extent + outline, Fits(extent, room),
                    paragraph->MissingGlyphs()};
  // The page filled up half way through: the first glyphs are void.
  if (Generation() != generation) layout.quads = Quads(request, size, room.x);
  return layout;
}

// Leaves the paragraph wrapped for the size that it returns.
float PangoTypesetter::ShrinkToFit(const TextStyle& style, Vec2 room) {
  const float smallest = std::min(style.minSize, style.size);
  for (float size = style.size;; size = std::max(size - 1, smallest)) {
    if (style.isWrapped) paragraph->Wrap(room.x / size);
    if (size == smallest || Fits(paragraph->Size() * size, room)) return size;
  }
}

std::vector<GlyphQuad> PangoTypesetter::Quads(const TextRequest& request, float size,
                                              float roomWidth) {
  const TextStyle& style = request.style;
  const std::vector<Paragraph::Glyph> placed = paragraph->Place(roomWidth / size, style.align);
  const int pixels = GlyphPixels(size, request.pixelScale);
  std::vector<GlyphQuad> quads;
  const auto addAll = [&](int strokeHalves) {
    for (const auto& [font, id, pen] : placed) {
      const auto [texture, rect, uv] = glyphs->Get({font, id, pixels, strokeHalves});
      if (!texture) continue;
      quads.push_back(
          {texture, {(pen + rect.min) * size, (pen + rect.max) * size}, uv, strokeHalves > 0});
    }
  };
  // The outline thins with a text that has shrunk.
  const auto halves = static_cast<int>(std::lround(2 * style.strokeWidth / style.size * pixels));
  if (halves > 0) addAll(halves);
  addAll(0);
  return quads;
}

}  // namespace dw

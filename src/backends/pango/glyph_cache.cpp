#include "backends/pango/glyph_cache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace dw {
namespace {

constexpr int pageWidth = 2048;
constexpr int tallestPage = 1024;
constexpr int margin = 1;  // Clear pixels around each glyph, for filtering.

using Mask = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// `origin` is the pen, in pixels from the mask's top left corner.
Mask DrawMask(const GlyphCache::Key& key, PixelSize size, Vec2 origin) {
  Mask mask(cairo_image_surface_create(CAIRO_FORMAT_A8, size.width, size.height),
            cairo_surface_destroy);
  cairo_t* cairo = cairo_create(mask.get());
  cairo_set_scaled_font(cairo, pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(key.font)));
  cairo_save(cairo);
  cairo_translate(cairo, origin.x, origin.y);
  cairo_scale(cairo, key.size / GlyphCache::fontSize, key.size / GlyphCache::fontSize);
  const cairo_glyph_t glyph{key.glyph, 0, 0};
  cairo_glyph_path(cairo, &glyph, 1);
  cairo_restore(cairo);
  cairo_fill_preserve(cairo);
  if (key.strokeHalves > 0) {
    cairo_set_line_width(cairo, key.strokeHalves);  // Half of a line lies outside the shape.
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cairo);
  }
  cairo_destroy(cairo);
  cairo_surface_flush(mask.get());
  return mask;
}

}  // namespace

GlyphCache::Glyph GlyphCache::Get(const Key& key) {
  if (const auto known = glyphs.find(key); known != glyphs.end()) return known->second;
  g_object_ref(key.font);
  const Glyph glyph = Rasterise(key);
  glyphs.emplace(key, glyph);
  return glyph;
}

GlyphCache::Glyph GlyphCache::Rasterise(const Key& key) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(key.font, key.glyph, &ink, nullptr);
  if (ink.width == 0 || ink.height == 0) return {};

  const float toPixels = key.size / fontSize / PANGO_SCALE;
  const float reach = key.strokeHalves / 2.0f + margin;
  const Vec2 min{std::floor(ink.x * toPixels - reach), std::floor(ink.y * toPixels - reach)};
  const Vec2 max{std::ceil((ink.x + ink.width) * toPixels + reach),
                 std::ceil((ink.y + ink.height) * toPixels + reach)};
  const PixelSize size{static_cast<int>(max.x - min.x), static_cast<int>(max.y - min.y)};
  if (size.width > pageWidth || size.height > tallestPage) return {};

  const Spot spot = Reserve(size);
  Stamp(DrawMask(key, size, -min).get(), spot);
  const float u = 1.0f / pageWidth, v = 1.0f / pageHeight;
  const auto em = static_cast<float>(key.size);
  return {&texture,
          {Vec2{min.x, -max.y} / em, Vec2{max.x, -min.y} / em},
          {spot.x * u, spot.y * v, (spot.x + size.width) * u, (spot.y + size.height) * v}};
}

// A full page grows, until it is as tall as it may be; after that it starts again empty. Either way
// the glyphs on it move, so every text is set again.
GlyphCache::Spot GlyphCache::Reserve(PixelSize size) {
  if (cursor.x + size.width > pageWidth) cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
  if (cursor.y + size.height > pageHeight) {
    Forget();
    ++generation;
    pageHeight = std::min(2 * pageHeight, tallestPage);
  }
  rowHeight = std::max(rowHeight, size.height);
  return {std::exchange(cursor.x, cursor.x + size.width), cursor.y};
}

// Every glyph brings its own clear margin, so a new generation needs no wiping.
void GlyphCache::Stamp(cairo_surface_t* mask, Spot spot) {
  page.size = {pageWidth, pageHeight};
  page.pixels.resize(std::size_t{4} * pageWidth * pageHeight);
  page.rowRevisions.resize(pageHeight);
  ++page.revision;

  const int width = cairo_image_surface_get_width(mask);
  const std::uint8_t* coverage = cairo_image_surface_get_data(mask);
  for (int y = spot.y; y < spot.y + cairo_image_surface_get_height(mask); ++y) {
    std::uint8_t* row = &page.pixels[std::size_t{4} * (y * pageWidth + spot.x)];
    std::fill_n(row, 4 * width, 255);
    for (int x = 0; x < width; ++x) row[4 * x + 3] = coverage[x];
    coverage += cairo_image_surface_get_stride(mask);
    page.rowRevisions[y] = page.revision;
  }
}

void GlyphCache::Forget() {
  for (const auto& [key, glyph] : glyphs) g_object_unref(key.font);
  glyphs.clear();
  cursor = {};
  rowHeight = 0;
}

}  // namespace dw

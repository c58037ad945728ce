/*
 * Lays pictures out in rows on a sheet of fixed width and draws them with cairo into a pixel
 * buffer that is saved as a PNG. LayOut decides all places first, because the height of the sheet
 * follows from the lowest cell. Draw then fills one cell at a time and relies on the font chosen
 * by the caller.
 */
#include "bakery/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <utility>

#include "bakery/png.h"

namespace dw::bakery {
namespace {

constexpr double sheetWidth = 1500;
constexpr double gap = 14;
constexpr double longestShown = 720;  // Larger pictures are shown reduced.
constexpr double captionHeight = 20;
constexpr double captionSize = 12;
// An estimate for the monospace font: 7.32 per letter, so a name of ten letters reserves 73.2.
constexpr double letterWidth = 0.61 * captionSize;

// Points into the caller's pictures, which must outlive the cells.
struct Cell {
  const Picture* picture;
  double x, y, width, height;
};

std::vector<Cell> LayOut(const std::vector<Picture>& pictures) {
  std::vector<Cell> cells;
  double x = gap, y = gap, rowHeight = 0;
  for (const Picture& picture : pictures) {
    const double width = picture.symbol.viewBox[2], height = picture.symbol.viewBox[3];
    // Reduces but never enlarges: 1440 by 720 becomes 720 by 360.
    const double zoom = std::min(1.0, longestShown / std::max(width, height));
    const double room = std::max(width * zoom, letterWidth * picture.symbol.Id().size());
    if (x + room + gap > sheetWidth) {
      x = gap;
      // The finished row's height moves y down and is reset to zero for the next row.
      y += std::exchange(rowHeight, 0) + captionHeight + gap;
    }
    cells.push_back({&picture, x, y, width * zoom, height * zoom});
    rowHeight = std::max(rowHeight, height * zoom);
    x += room + gap;
  }
  return cells;
}

void Draw(cairo_t* cairo, const Cell& cell) {
  const Picture& picture = *cell.picture;
  cairo_set_source_rgba(cairo, 1, 1, 1, 0.06);
  cairo_rectangle(cairo, cell.x, cell.y, cell.width, cell.height);
  cairo_fill(cairo);
  cairo_set_source_rgb(cairo, 1, 0.97, 0.89);
  cairo_move_to(cairo, cell.x, cell.y + cell.height + captionSize + 2);
  cairo_show_text(cairo, picture.symbol.Id().c_str());

  // Cairo wants writable memory, so it gets a copy, which has to live until the surface is
  // destroyed.
  std::vector<uint32_t> pixels = picture.pixels;
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * 4);
  cairo_save(cairo);
  cairo_translate(cairo, cell.x, cell.y);
  cairo_scale(cairo, cell.width / picture.width, cell.height / picture.height);
  cairo_set_source_surface(cairo, source, 0, 0);
  cairo_paint(cairo);
  cairo_restore(cairo);
  cairo_surface_destroy(source);
}

}  // namespace

void WriteContactSheet(const std::vector<Picture>& pictures, const Path& file) {
  const std::vector<Cell> cells = LayOut(pictures);
  double bottom = 0;
  for (const Cell& cell : cells) bottom = std::max(bottom, cell.y + cell.height);
  const int width = sheetWidth, height = static_cast<int>(bottom + captionHeight + gap);

  constexpr uint32_t night = 0xFF35205C;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, night);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                          CAIRO_FORMAT_ARGB32, width, height, width * 4);
  cairo_t* cairo = cairo_create(surface);
  cairo_select_font_face(cairo, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, captionSize);
  for (const Cell& cell : cells) Draw(cairo, cell);
  // Both are released before the pixels are read, so that cairo is done with them.
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  WritePng(pixels, width, file);
}

}  // namespace dw::bakery

/*
 * Renders the symbols of a sheet into pixels with librsvg and Cairo, and keeps the results in a
 * binary file between steps. Render links each symbol into an SVG document, hashes it, and paints
 * it only if no earlier picture has the same hash. SavePictures and LoadPictures go through the
 * same field list, which keeps the two sides of the file format in step. Trim works on a finished
 * picture and reports what it cut, so that the canvas position can be corrected.
 */
#include "bakery/picture.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "bakery/linker.h"

namespace dw::bakery {
namespace {

// A picture too large for a page is baked at the largest scale that fits.
Picture Blank(const Symbol& symbol) {
  const float width = symbol.viewBox[2], height = symbol.viewBox[3];
  // The padding on both sides comes off the limit first, which leaves 2046 - 4 = 2042 pixels. A
  // 2000 by 1000 symbol at scale 1.5 would be 3000 wide, so its scale drops to 1.021 and it
  // becomes 2042 by 1021.
  const float scale = std::min(symbol.scale, (longestSide - 2 * padding) / std::max(width, height));
  Picture picture{symbol};
  picture.symbol.markup.clear();
  // However thin the symbol, a side has at least one pixel.
  picture.width = std::max(1, static_cast<int>(std::lround(width * scale)));
  picture.height = std::max(1, static_cast<int>(std::lround(height * scale)));
  // New elements are zero, which is fully clear, so Paint starts from an empty canvas.
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  return picture;
}

void Paint(Picture& picture, const std::string& svg, const Sheet& sheet) {
  g_autoptr(GError) error = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
      g_object_unref);
  if (!handle) throw sheet.Error(picture.symbol.Id(), error->message);

  // Cairo paints straight into the vector's memory, so the pixels must not be resized while the
  // surface exists.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32, picture.width,
      picture.height, picture.width * 4);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, 1.0 * picture.width, 1.0 * picture.height};
  rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  // Checked only after the Cairo objects are released, because throwing earlier would leak them.
  if (error) throw sheet.Error(picture.symbol.Id(), error->message);
}

// Hands the fixed-size fields of a picture to `transfer`, in the order of the file.
void TransferFields(auto& picture, auto transfer) {
  // The fields travel as raw bytes, so changing their order, type or number makes existing files
  // unreadable. The name and the pixels vary in length and are handled by the callers.
  transfer(picture.symbol.index);
  transfer(picture.symbol.viewBox);
  transfer(picture.symbol.slice);
  transfer(picture.sourceHash);
  transfer(picture.width);
  transfer(picture.height);
}

std::streamsize ByteCount(const Picture& picture) {
  return static_cast<std::streamsize>(picture.pixels.size() * sizeof(uint32_t));
}

}  // namespace

std::array<float, 4> Trim(Picture& picture) {
  const int width = picture.width, height = picture.height;
  // The bounds start inside out, and right and bottom are exclusive. If a row of 10 has paint in
  // columns 3 to 5, left becomes 2 and right 7, so 5 columns stay. A right of 0 afterwards means
  // that nothing was painted.
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (picture.pixels[y * width + x] == 0) continue;
      // One clear pixel stays, for the edge to fade into.
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, width));
      bottom = std::min(y + 2, height);
    }
  }
  if (right == 0 || picture.symbol.slice != std::array<float, 4>{}) return {};

  std::vector<uint32_t> kept;
  for (int y = top; y < bottom; ++y) {
    const auto row = picture.pixels.begin() + std::ptrdiff_t{y} * width;
    kept.insert(kept.end(), row + left, row + right);
  }
  picture = {picture.symbol, picture.sourceHash, right - left, bottom - top, std::move(kept)};
  // The viewBox still describes the untrimmed picture, so it is divided by the old width and
  // height, saved at the top.
  const float across = picture.symbol.viewBox[2] / width, down = picture.symbol.viewBox[3] / height;
  return {left * across, top * down, (width - right) * across, (height - bottom) * down};
}

std::vector<Picture> Render(const Sheet& sheet, const std::vector<Path>& sharedFiles,
                            const std::vector<Picture>& earlier) {
  const Linker linker(sheet, sharedFiles);
  std::vector<Picture> pictures;
  for (const Symbol& symbol : sheet.symbols) {
    const std::string svg = linker.Link(symbol);
    Picture& picture = pictures.emplace_back(Blank(symbol));
    // The pixel count is part of the hash, so a change of scale that alters the size also causes a
    // new painting.
    picture.sourceHash = std::hash<std::string>()(svg + std::to_string(picture.pixels.size()));
    // The match is by hash alone; name and index play no part.
    const auto same = std::ranges::find(earlier, picture.sourceHash, &Picture::sourceHash);
    if (same != earlier.end()) {
      picture.pixels = same->pixels;
    } else {
      Paint(picture, svg, sheet);
    }
  }
  return pictures;
}

bool SavePictures(const std::vector<Picture>& pictures, const Path& file) {
  std::string bytes;
  for (const Picture& picture : pictures) {
    bytes += picture.symbol.name + '\n';
    TransferFields(picture, [&](const auto& field) {
      bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    });
    bytes.append(reinterpret_cast<const char*>(picture.pixels.data()), ByteCount(picture));
  }
  // The last newline reads back as an empty name, which ends the loop in LoadPictures.
  return WriteIfChanged(file, bytes + '\n');
}

std::vector<Picture> LoadPictures(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<Picture> pictures;
  for (std::string name; std::getline(in, name) && !name.empty();) {
    Picture& picture = pictures.emplace_back(Picture{.symbol = {.name = name}});
    TransferFields(picture,
                   [&](auto& field) { in.read(reinterpret_cast<char*>(&field), sizeof field); });
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    // A picture cut short discards the ones before it too, so the next Render paints everything
    // afresh.
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), ByteCount(picture))) return {};
  }
  return pictures;
}

}  // namespace dw::bakery

/*
 * Paints a frame in software. Render starts from opaque black and rasterises the batches in their
 * order, so later ones lie over earlier ones, while LevelsOf finds a batch's texture and keeps
 * what it read from files in `pages`.
 */
#include "backends/headless/headless_display.h"

#include "backends/png/png_file.h"

namespace dw {

Bitmap HeadlessDisplay::Render(const DrawList& frame) {
  Bitmap picture{frame.size};
  picture.pixels.resize(std::size_t{4} * frame.size.width * frame.size.height);
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) {
    picture.pixels[alpha] = 255;
  }
  for (const DrawBatch& batch : frame.batches) {
    Rasterise(frame, batch, LevelsOf(batch.texture), picture);
  }
  return picture;
}

void HeadlessDisplay::SavePng(const DrawList& frame, const std::filesystem::path& file) {
  WritePng(Render(frame), file);
}

TextureLevels HeadlessDisplay::LevelsOf(const Texture* texture) {
  if (!texture) return {};
  if (texture->bitmap) return {texture->bitmap};
  Page& page = pages[texture];
  // A page without pixels was just created by the lookup. Pointers into a page stay valid when
  // others are added, because a std::map does not move its elements.
  if (page.full.pixels.empty()) {
    page.full = ReadPng(assetFolder / texture->file);
    page.half = Halved(page.full);
  }
  return {&page.full, &page.half};
}

}  // namespace dw

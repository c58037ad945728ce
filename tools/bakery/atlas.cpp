#include "bakery/atlas.h"

#include <fmt/core.h>

#include <algorithm>

#include "bakery/png.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace dw::bakery {
namespace {

// A picture with more pixels is a backdrop or a panel. It gets a page to itself, which is loaded
// only when it is shown, and leaves the small pictures together, which keeps them in one batch.
constexpr size_t mostSharedPixels = 640 * 640;

// Even, so that a page can be halved without mixing two pictures.
int PaddedSize(int size) { return (size + 2 * padding + 1) & ~1; }

// Moves as many of `waiting` as fit onto a new page.
void FillPage(Atlas& atlas, std::vector<stbrp_rect>& waiting, int pageSize) {
  std::vector<stbrp_node> nodes(pageSize);
  stbrp_context context;
  stbrp_init_target(&context, pageSize, pageSize, nodes.data(), pageSize);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

  Atlas::Page page;
  for (const stbrp_rect& rect : waiting) {
    if (!rect.was_packed) continue;
    atlas.places[rect.id] = {static_cast<int>(atlas.pages.size()), rect.x + padding,
                             rect.y + padding};
    page = {std::max(page.width, rect.x + rect.w), std::max(page.height, rect.y + rect.h)};
  }
  atlas.pages.push_back(page);
  std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed; });
}

// A clear pixel takes the colour of its most solid neighbour, or filtering would darken edges.
uint32_t StraightPixel(const Picture& picture, int x, int y) {
  const auto at = [&](int column, int row) {
    return picture.pixels[std::clamp(row, 0, picture.height - 1) * picture.width +
                          std::clamp(column, 0, picture.width - 1)];
  };
  if (const uint32_t pixel = at(x, y)) return Unpremultiplied(pixel);
  uint32_t solidest = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) solidest = std::max(solidest, at(x + dx, y + dy));
  }
  return Unpremultiplied(solidest) & 0xFFFFFF;
}

// The padding repeats the picture's edge.
void Stamp(const Picture& picture, Atlas::Place place, std::vector<uint32_t>& page, int width) {
  for (int y = -padding; y < PaddedSize(picture.height) - padding; ++y) {
    for (int x = -padding; x < PaddedSize(picture.width) - padding; ++x) {
      page[(place.y + y) * width + place.x + x] = StraightPixel(picture, x, y);
    }
  }
}

}  // namespace

Atlas::Atlas(std::string atlasName, std::vector<Picture> atlasPictures, int pageSize)
    : name(std::move(atlasName)), pictures(std::move(atlasPictures)), places(pictures.size()) {
  std::vector<stbrp_rect> small;
  for (int i = 0; i < std::ssize(pictures); ++i) {
    trims.push_back(Trim(pictures[i]));
    std::vector<stbrp_rect> alone;
    const bool isLarge = pictures[i].pixels.size() > mostSharedPixels;
    (isLarge ? alone : small)
        .push_back({i, PaddedSize(pictures[i].width), PaddedSize(pictures[i].height)});
    if (isLarge) FillPage(*this, alone, pageSize);
  }
  while (!small.empty()) FillPage(*this, small, pageSize);
}

std::string Atlas::PageFile(size_t page) const { return fmt::format("art/{}/{}.png", name, page); }

void Atlas::WritePages(const Path& assetFolder) const {
  std::filesystem::remove_all((assetFolder / PageFile(0)).parent_path());
  for (int page = 0; page < std::ssize(pages); ++page) {
    const auto [width, height] = pages[page];
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pictures.size(); ++i) {
      if (places[i].page == page) Stamp(pictures[i], places[i], pixels, width);
    }
    WritePng(pixels, width, assetFolder / PageFile(page));
  }
}

}  // namespace dw::bakery

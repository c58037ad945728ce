#include "bakery/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bakery/png.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace dw::bakery {
namespace {

// A picture with more pixels is a backdrop or a panel. It gets a page to itself, which is loaded
// only when it is shown, and leaves the small pictures together, which keeps them in one batch.
constexpr size_t mostSharedPixels = 640 * 640;

// A multiple of six, so that a page can be shrunk to two thirds, and that halved, without mixing
// two pictures.
int PaddedSize(int size) { return (size + 2 * padding + 5) / 6 * 6; }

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

// Every three pixels become two: each takes the whole of its outer pixel and half of the middle
// one. Colour is weighted by alpha, so that clear pixels do not darken edges; where everything is
// clear, the colour that was bled into the padding is kept.
std::vector<uint32_t> TwoThirds(const std::vector<uint32_t>& pixels, int width) {
  const int height = static_cast<int>(pixels.size()) / width;
  if (width % 3 != 0 || height % 3 != 0) throw std::logic_error("a page is not in thirds");
  const int smallWidth = width / 3 * 2;
  std::vector<uint32_t> small(pixels.size() / 9 * 4);
  constexpr float weights[2][3] = {{1, 0.5f, 0}, {0, 0.5f, 1}};
  for (size_t i = 0; i < small.size(); ++i) {
    const int x = static_cast<int>(i) % smallWidth, y = static_cast<int>(i) / smallWidth;
    std::array<float, 3> weighted{}, plain{};
    float alpha = 0, total = 0;
    for (int dy = 0; dy < 3; ++dy) {
      for (int dx = 0; dx < 3; ++dx) {
        const float weight = weights[y % 2][dy] * weights[x % 2][dx];
        if (weight == 0) continue;
        const uint32_t pixel = pixels[(y / 2 * 3 + dy) * width + x / 2 * 3 + dx];
        const float pixelAlpha = static_cast<float>(pixel >> 24) * weight;
        for (int channel = 0; channel < 3; ++channel) {
          const auto value = static_cast<float>(pixel >> (16 - 8 * channel) & 255);
          weighted[channel] += value * pixelAlpha;
          plain[channel] += value * weight;
        }
        alpha += pixelAlpha;
        total += weight;
      }
    }
    uint32_t pixel = static_cast<uint32_t>(std::lround(alpha / total)) << 24;
    for (int channel = 0; channel < 3; ++channel) {
      const float value = alpha > 0 ? weighted[channel] / alpha : plain[channel] / total;
      pixel |= static_cast<uint32_t>(std::lround(value)) << (16 - 8 * channel);
    }
    small[i] = pixel;
  }
  return small;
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

std::string Atlas::PageFile(size_t page, bool isSmall) const {
  return fmt::format("art/{}/{}{}.png", name, page, isSmall ? "-small" : "");
}

void Atlas::WritePages(const Path& assetFolder) const {
  std::filesystem::remove_all((assetFolder / PageFile(0, false)).parent_path());
  for (int page = 0; page < std::ssize(pages); ++page) {
    const auto [width, height] = pages[page];
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < pictures.size(); ++i) {
      if (places[i].page == page) Stamp(pictures[i], places[i], pixels, width);
    }
    WritePng(pixels, width, assetFolder / PageFile(page, false));
    WritePng(TwoThirds(pixels, width), width / 3 * 2, assetFolder / PageFile(page, true));
  }
}

}  // namespace dw::bakery

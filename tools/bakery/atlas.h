#pragma once

#include "bakery/picture.h"

namespace dw::bakery {

// The pictures of one or more sheets, packed into pages.
struct Atlas {
  struct Page {
    int width = 0, height = 0;
  };
  struct Place {
    int page = 0, x = 0, y = 0;  // Of the picture's top left pixel.
  };

  Atlas(std::string name, std::vector<Picture> pictures, int pageSize);

  // Relative to the asset folder. A small page has two thirds of the pixels of its page, for
  // windows that are too small to show more.
  std::string PageFile(size_t page, bool isSmall) const;
  void WritePages(const Path& assetFolder) const;

  std::string name;
  std::vector<Picture> pictures;
  std::vector<std::array<float, 4>> trims;  // One for each picture.
  std::vector<Place> places;                // One for each picture.
  std::vector<Page> pages;
};

}  // namespace dw::bakery

#pragma once

#include <filesystem>
#include <map>

#include "backends/headless/rasteriser.h"

namespace dw {

// A display without a window. It shows nothing, but draws any frame in software on request.
class HeadlessDisplay : public Display {
 public:
  HeadlessDisplay(std::filesystem::path assetFolder, PixelSize size)
      : size(size), assetFolder(std::move(assetFolder)) {}

  PixelSize Size() const override { return size; }
  bool IsVisible() const override { return isVisible; }
  void Preload(const Texture&) override {}
  void Present(const DrawList&) override {}
  Bitmap Render(const DrawList& frame) override;

  void SavePng(const DrawList& frame, const std::filesystem::path& file);

  PixelSize size;
  bool isVisible = false;  // On, every frame is painted as it would be for a window.

 private:
  struct Page {
    Bitmap full, half;
  };

  TextureLevels LevelsOf(const Texture* texture);

  std::filesystem::path assetFolder;
  std::map<const Texture*, Page> pages;
};

}  // namespace dw

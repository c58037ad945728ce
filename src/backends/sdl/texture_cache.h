#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/drawing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

// A renderer's copies of the textures. Each is loaded when it is first drawn; beyond a budget, the
// one that has gone undrawn the longest is dropped.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::filesystem::path assetFolder);

  // Throws if the texture cannot be loaded.
  SDL_Texture* Get(const Texture& texture);
  // Loads the texture now, and never drops it.
  void Keep(const Texture& texture);
  // Whether pages are loaded in their small form from now on. What is loaded already is loaded
  // again when it is next drawn.
  void UseSmallPages(bool small);
  void EndFrame();

 private:
  struct Entry {
    std::shared_ptr<SDL_Texture> copy;
    PixelSize size;
    int revision = 0;
    long lastFrame = 0;
    bool isKept = false;
  };

  void Create(const Bitmap& bitmap, Entry& entry);

  SDL_Renderer* renderer;
  std::filesystem::path assetFolder;
  std::map<const Texture*, Entry> entries;
  long frame = 0;
  bool isSmall = false;
};

}  // namespace dw

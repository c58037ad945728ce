#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "platform/drawing.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

// A renderer's copies of the textures. Each is loaded when it is first drawn. Beyond a budget, the
// one that has gone undrawn the longest is dropped: at once if a page that is drawn now needs the
// room, or else once it has gone undrawn for a while.
class TextureCache {
 public:
  // The budget is in pixels of full pages; the default holds a stage with its popups.
  TextureCache(SDL_Renderer* renderer, std::filesystem::path assetFolder,
               int pixelBudget = 24'000'000);

  // Throws if the texture cannot be loaded.
  SDL_Texture* Get(const Texture& texture);
  // Loads the texture now, and never drops it.
  void Keep(const Texture& texture);
  // Whether pages are loaded in their small form from now on. What is loaded already is loaded
  // again when it is next drawn.
  void UseSmallPages(bool small);
  // Around the drawing of each frame. No page that the frame draws is dropped to make room.
  void BeginFrame(const DrawList& list);
  void EndFrame();
  int LoadedPixels() const;

 private:
  struct Entry {
    std::shared_ptr<SDL_Texture> copy;
    PixelSize size;
    int revision = 0;
    long lastFrame = 0;
    bool isKept = false;
  };

  void Load(const char* file, Entry& entry);
  std::shared_ptr<SDL_Texture> Create(PixelSize size);
  int Budget() const;
  // Of the pages last drawn before the given frame. Returns whether there was one.
  bool DropStalest(long drawnBefore);

  SDL_Renderer* renderer;
  std::filesystem::path assetFolder;
  int pixelBudget;
  std::map<const Texture*, Entry> entries;
  long frame = 0;
  bool isDrawing = false;
  bool isSmall = false;
};

}  // namespace dw

#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/texture_cache.h"

struct SDL_Window;

namespace dw {

// The game's window.
class SdlWindow : public Display {
 public:
  // Without a size, the window has the canvas's shape and fits the desktop. Throws if no window
  // can be opened.
  SdlWindow(const char* title, const std::filesystem::path& assetFolder,
            std::optional<PixelSize> size);
  SdlWindow(const SdlWindow&) = delete;
  ~SdlWindow() override;

  PixelSize Size() const override;
  bool IsVisible() const override;
  void Preload(const Texture& texture) override { textures->Keep(texture); }
  void Present(const DrawList& frame) override;
  Bitmap Render(const DrawList& frame) override;

  // From the coordinates of the mouse, which are coarser than pixels on a dense display.
  Vec2 ToPixels(int x, int y) const;

 private:
  void SetIcon(const std::filesystem::path& file);
  void Draw(const DrawList& frame);
  void Draw(const DrawList& frame, const DrawBatch& batch);

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::optional<TextureCache> textures;
  std::vector<int> quadIndices;  // Two triangles for each of the longest batch's quads.
};

}  // namespace dw

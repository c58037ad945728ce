#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/drawing.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace dw {

// The game's window. Textures are loaded when they are first needed, and kept.
class SdlWindow : public Display {
 public:
  // Without a size, the window has the canvas's shape and fits the desktop. Throws if no window
  // can be opened.
  SdlWindow(const char* title, std::filesystem::path assetFolder, std::optional<PixelSize> size);
  SdlWindow(const SdlWindow&) = delete;
  ~SdlWindow() override;

  PixelSize Size() const override;
  bool IsVisible() const override;
  void Preload(const Texture& texture) override { Uploaded(texture); }
  void Present(const DrawList& frame) override;

  // From the coordinates of the mouse, which are coarser than pixels on a dense display.
  Vec2 ToPixels(int x, int y) const;

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;  // Owned by the renderer.
    int revision = 0;
  };

  void SetIcon();
  SDL_Texture* Uploaded(const Texture& texture);
  SDL_Texture* CreateTexture(const Bitmap& bitmap);
  void Draw(const DrawList& frame, const DrawBatch& batch);

  std::filesystem::path assetFolder;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::map<const Texture*, Upload> uploads;
  std::vector<int> quadIndices;  // Two triangles for each of the longest batch's quads.
};

}  // namespace dw

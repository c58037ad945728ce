/*
 * Opens a window with a renderer and draws frames into it as textured triangles. Present shows a
 * frame, while Render reads it back as a bitmap; both go through Draw, which readies the textures,
 * clears the target and hands over the batches in their order. Textures depend on the renderer and
 * the renderer on the window, so they are created in that order and destroyed in reverse.
 */
#include "backends/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "backends/png/png_file.h"
#include "platform/screen.h"

namespace dw {
namespace {

constexpr PixelSize smallestWindow{180, 320};
constexpr float desktopShare = 0.9f;  // Leaves room for the title bar.
// Most pictures are made for screens that show a canvas unit in one and a half pixels. Where a
// unit has a pixel or less, the small pages, with two thirds of the pixels, look much the same.
constexpr float smallPagesScale = 1;

// Must be called straight after the SDL call that failed, before another one replaces the error
// text.
[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

void StartVideo() {
  // SDL reads this when a texture is created, so it has to be set before any are.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The click that brings the window to the front then also counts as a click in the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open a window");
  // Left to itself, SDL falls back on a window that nobody can see.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
      !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // An offscreen driver that was asked for through the hint is let through.
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

PixelSize SizeForDesktop() {
  // The size only ever shrinks: 1 stays if the canvas fits into the share of the desktop's height,
  // or if the desktop cannot be measured.
  float scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = std::min(scale, desktopShare * desktop.h / Screen::canvasSize.y);
  }
  const Vec2 size = Screen::canvasSize * scale;
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

SDL_Rect WholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

SdlWindow::SdlWindow(const char* title, const std::filesystem::path& assetFolder,
                     std::optional<PixelSize> size)
    : window(nullptr, SDL_DestroyWindow), renderer(nullptr, SDL_DestroyRenderer) {
  StartVideo();
  const auto [width, height] = size ? *size : SizeForDesktop();
  // Hidden at first, because choosing a renderer may replace the window.
  window.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("open a window");
  renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail("draw in the window");
  SDL_SetWindowMinimumSize(window.get(), smallestWindow.width, smallestWindow.height);
  textures.emplace(renderer.get(), assetFolder);
  // Throws if the icon cannot be read, so the window is not shown without it.
  SetIcon(assetFolder / "icon.png");
  SDL_ShowWindow(window.get());
}

SdlWindow::~SdlWindow() {
  // Done by hand because the video system may be shut down only after all three are gone.
  textures.reset();
  renderer.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SetIcon(const std::filesystem::path& file) {
  Bitmap icon = ReadPng(file);
  // The surface borrows the pixels of `icon`, which must therefore outlive it. SDL_SetWindowIcon
  // makes its own copy.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 32,
                                         4 * icon.size.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

PixelSize SdlWindow::Size() const {
  PixelSize size;
  // In pixels, which on a high-density display are more than the window's own units.
  SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
  return size;
}

bool SdlWindow::IsVisible() const {
  return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  // Aims at the middle of the unit. In a window 400 wide with 800 pixels across, x = 10 becomes
  // 10.5 * 2 = 21.
  return Vec2{x + 0.5f, y + 0.5f} * (static_cast<float>(Size().width) / width);
}

void SdlWindow::Present(const DrawList& frame) {
  Draw(frame);
  SDL_RenderPresent(renderer.get());
  textures->EndFrame();
}

Bitmap SdlWindow::Render(const DrawList& frame) {
  // Read without presenting, since the back buffer's contents are undefined after that.
  Draw(frame);
  const auto [width, height] = frame.size;
  Bitmap picture{frame.size, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
  const SDL_Rect area{0, 0, width, height};
  if (SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                           4 * width) != 0) {
    Fail("read the window's picture");
  }
  return picture;
}

void SdlWindow::Draw(const DrawList& frame) {
  textures->UseSmallPages(Screen(frame.size).PixelScale() <= smallPagesScale);
  textures->BeginFrame(frame);
  SDL_RenderClear(renderer.get());
  for (const DrawBatch& batch : frame.batches) Draw(frame, batch);
  // The clip of the last batch would otherwise remain set on the renderer.
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void SdlWindow::Draw(const DrawList& frame, const DrawBatch& batch) {
  const SDL_Rect clip = WholePixels(batch.clip);
  // Leaving early also keeps a batch without quads from indexing a vertex that may not exist.
  if (SDL_RectEmpty(&clip) || batch.quadCount == 0) return;
  // The list only grows and serves every batch, since its indices count from the batch's first
  // vertex. Quad 2 adds 8, 9, 10 and 8, 10, 11.
  for (int quad = static_cast<int>(quadIndices.size()) / 6; quad < batch.quadCount; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(4 * quad + corner);
  }
  SDL_Texture* texture = batch.texture ? textures->Get(*batch.texture) : nullptr;
  const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  // Geometry without a texture takes its blend mode from the renderer, geometry with one from the
  // texture.
  SDL_SetRenderDrawBlendMode(renderer.get(), blend);
  SDL_RenderSetClipRect(renderer.get(), &clip);

  // The fields are read in place, one whole Vertex apart. This needs the colour to be four bytes
  // in the order of SDL_Color.
  const Vertex& first = frame.vertices[std::size_t{4} * batch.firstQuad];
  SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof first,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first,
                        &first.uv.x, sizeof first, 4 * batch.quadCount, quadIndices.data(),
                        6 * batch.quadCount, sizeof(int));
}

}  // namespace dw

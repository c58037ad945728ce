#include "backends/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>

#include "backends/png/png_file.h"
#include "platform/screen.h"

namespace dw {
namespace {

constexpr PixelSize smallestWindow{180, 320};
constexpr float desktopShare = 0.9f;  // Leaves room for the title bar.

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error("cannot " + what + ": " + SDL_GetError());
}

void StartVideo() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("open a window");
  // Left to itself, SDL falls back on a window that nobody can see.
  if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
      !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw std::runtime_error("cannot open a window: there is no display");
  }
}

PixelSize SizeForDesktop() {
  float scale = 1;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    scale = std::min(scale, desktopShare * desktop.h / Screen::canvasSize.y);
  }
  const Vec2 size = Screen::canvasSize * scale;
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Pictures that are shown at less than half their size shimmer without a halved copy. SDL makes
// none, so OpenGL is asked directly; other renderers do without.
void AddHalvedLevel(SDL_Renderer* renderer, SDL_Texture* texture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl")) return;
  const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!generate || !set || !SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) return;
  if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);     // The atlases' padding allows no more.
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.4f);  // Stay sharp down to nearly half size.
  generate(GL_TEXTURE_2D);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  SDL_GL_UnbindTexture(texture);
}

void UploadRows(SDL_Texture* texture, const Bitmap& bitmap, int sinceRevision) {
  int top = 0, bottom = bitmap.size.height;
  if (!bitmap.rowRevisions.empty()) {
    while (top < bottom && bitmap.rowRevisions[top] <= sinceRevision) ++top;
    while (top < bottom && bitmap.rowRevisions[bottom - 1] <= sinceRevision) --bottom;
  }
  const int pitch = 4 * bitmap.size.width;
  const SDL_Rect rows{0, top, bitmap.size.width, bottom - top};
  SDL_UpdateTexture(texture, &rows, bitmap.pixels.data() + std::ptrdiff_t{top} * pitch, pitch);
}

SDL_Rect WholePixels(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
          round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

SdlWindow::SdlWindow(const char* title, std::filesystem::path assetFolder,
                     std::optional<PixelSize> size)
    : assetFolder(std::move(assetFolder)),
      window(nullptr, SDL_DestroyWindow),
      renderer(nullptr, SDL_DestroyRenderer) {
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
  SetIcon();
  SDL_ShowWindow(window.get());
}

SdlWindow::~SdlWindow() {
  renderer.reset();
  window.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::SetIcon() {
  Bitmap icon = ReadPng(assetFolder / "icon.png");
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.width, icon.size.height, 32,
                                         4 * icon.size.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

PixelSize SdlWindow::Size() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
  return size;
}

bool SdlWindow::IsVisible() const {
  return !(SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

Vec2 SdlWindow::ToPixels(int x, int y) const {
  int width = 1;
  SDL_GetWindowSize(window.get(), &width, nullptr);
  return Vec2{x + 0.5f, y + 0.5f} * (static_cast<float>(Size().width) / width);
}

void SdlWindow::Present(const DrawList& frame) {
  SDL_RenderClear(renderer.get());
  for (const DrawBatch& batch : frame.batches) Draw(frame, batch);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  SDL_RenderPresent(renderer.get());
}

void SdlWindow::Draw(const DrawList& frame, const DrawBatch& batch) {
  const SDL_Rect clip = WholePixels(batch.clip);
  if (SDL_RectEmpty(&clip) || batch.quadCount == 0) return;
  for (int quad = static_cast<int>(quadIndices.size()) / 6; quad < batch.quadCount; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(4 * quad + corner);
  }
  SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
  const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderDrawBlendMode(renderer.get(), blend);
  SDL_RenderSetClipRect(renderer.get(), &clip);

  const Vertex& first = frame.vertices[std::size_t{4} * batch.firstQuad];
  SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof first,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first,
                        &first.uv.x, sizeof first, 4 * batch.quadCount, quadIndices.data(),
                        6 * batch.quadCount, sizeof(int));
}

SDL_Texture* SdlWindow::Uploaded(const Texture& texture) {
  Upload& upload = uploads[&texture];
  if (texture.bitmap) {
    if (!upload.texture) {
      upload.texture = CreateTexture(*texture.bitmap);
    } else if (upload.revision != texture.bitmap->revision) {
      UploadRows(upload.texture, *texture.bitmap, upload.revision);
    }
    upload.revision = texture.bitmap->revision;
  } else if (!upload.texture) {
    upload.texture = CreateTexture(ReadPng(assetFolder / texture.file));
    AddHalvedLevel(renderer.get(), upload.texture);
  }
  return upload.texture;
}

SDL_Texture* SdlWindow::CreateTexture(const Bitmap& bitmap) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                        bitmap.size.width, bitmap.size.height);
  if (!texture) Fail("make a texture");
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), 4 * bitmap.size.width);
  return texture;
}

}  // namespace dw

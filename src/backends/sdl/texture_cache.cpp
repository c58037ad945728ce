#include "backends/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/png/png_file.h"

namespace dw {
namespace {

constexpr int pixelBudget = 24'000'000;  // A stage with its popups, in full pages.
constexpr int graceFrames = 120;         // What blinks or comes straight back is not loaded twice.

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

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetFolder)
    : renderer(renderer), assetFolder(std::move(assetFolder)) {
#ifdef __GLIBC__
  // Otherwise decoded pages come from the heap, which never gives their memory back.
  constexpr int largeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries[&texture];
  if (texture.bitmap && texture.bitmap->size != entry.size) entry.copy.reset();  // It grew.
  if (!entry.copy && texture.bitmap) {
    Create(*texture.bitmap, entry);
  } else if (!entry.copy) {
    const char* file = isSmall && texture.smallFile ? texture.smallFile : texture.file;
    Create(ReadPng(assetFolder / file), entry);
    AddHalvedLevel(renderer, entry.copy.get());
  } else if (texture.bitmap && texture.bitmap->revision != entry.revision) {
    UploadRows(entry.copy.get(), *texture.bitmap, entry.revision);
    entry.revision = texture.bitmap->revision;
  }
  entry.lastFrame = frame;
  return entry.copy.get();
}

void TextureCache::Keep(const Texture& texture) {
  Get(texture);
  entries[&texture].isKept = true;
}

void TextureCache::UseSmallPages(bool small) {
  if (small == isSmall) return;
  isSmall = small;
  for (auto& [texture, entry] : entries) {
    if (texture->smallFile) entry = {.isKept = entry.isKept};
  }
}

void TextureCache::EndFrame() {
  int pixelCount = 0;
  const Texture* stalest = nullptr;
  long stalestFrame = ++frame - graceFrames;
  for (const auto& [texture, entry] : entries) {
    pixelCount += entry.size.width * entry.size.height;
    if (entry.isKept || entry.lastFrame >= stalestFrame) continue;
    stalest = texture;
    stalestFrame = entry.lastFrame;
  }
  // Small pages take less of the budget, so that the same pages are kept either way.
  if (pixelCount > (isSmall ? pixelBudget / 9 * 4 : pixelBudget)) entries.erase(stalest);
}

void TextureCache::Create(const Bitmap& bitmap, Entry& entry) {
  const auto [width, height] = bitmap.size;
  SDL_Texture* copy =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!copy) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_UpdateTexture(copy, nullptr, bitmap.pixels.data(), 4 * width);
  entry.copy = {copy, SDL_DestroyTexture};
  entry.size = bitmap.size;
  entry.revision = bitmap.revision;
}

}  // namespace dw

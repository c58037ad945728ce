#include "backends/sdl/texture_cache.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "backends/png/png_file.h"

namespace dw {
namespace {

constexpr int bandRows = 64;      // Of a page that is being loaded.
constexpr int graceFrames = 120;  // What blinks or comes straight back is not loaded twice.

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

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetFolder,
                           int pixelBudget)
    : renderer(renderer), assetFolder(std::move(assetFolder)), pixelBudget(pixelBudget) {
#ifdef __GLIBC__
  // Otherwise decoded pages come from the heap, which never gives their memory back.
  constexpr int largeBlockBytes = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries[&texture];
  if (texture.bitmap && texture.bitmap->size != entry.size) {  // It grew.
    entry.copy.reset();
    entry.size = {};
  }
  if (!entry.copy && texture.bitmap) {
    const Bitmap& bitmap = *texture.bitmap;
    entry.copy = Create(bitmap.size);
    SDL_UpdateTexture(entry.copy.get(), nullptr, bitmap.pixels.data(), 4 * bitmap.size.width);
    entry.size = bitmap.size;
    entry.revision = bitmap.revision;
  } else if (!entry.copy) {
    Load(isSmall && texture.smallFile ? texture.smallFile : texture.file, entry);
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

void TextureCache::BeginFrame(const DrawList& list) {
  for (const DrawBatch& batch : list.batches) {
    if (batch.texture) entries[batch.texture].lastFrame = frame;
  }
  isDrawing = true;
}

void TextureCache::EndFrame() {
  isDrawing = false;
  ++frame;
  if (LoadedPixels() > Budget()) DropStalest(frame - graceFrames);
}

int TextureCache::Budget() const {
  // Small pages take less of it, so that the same pages are kept either way.
  return isSmall ? pixelBudget / 9 * 4 : pixelBudget;
}

int TextureCache::LoadedPixels() const {
  int pixelCount = 0;
  for (const auto& [texture, entry] : entries) pixelCount += entry.size.width * entry.size.height;
  return pixelCount;
}

bool TextureCache::DropStalest(long drawnBefore) {
  auto stalest = entries.end();
  for (auto item = entries.begin(); item != entries.end(); ++item) {
    const Entry& entry = item->second;
    if (!entry.copy || entry.isKept || entry.lastFrame >= drawnBefore) continue;
    if (stalest == entries.end() || entry.lastFrame < stalest->second.lastFrame) stalest = item;
  }
  if (stalest == entries.end()) return false;
  entries.erase(stalest);
  return true;
}

// A band at a time, so that the page is whole only on the renderer's side.
void TextureCache::Load(const char* file, Entry& entry) {
  PngRows rows(assetFolder / file);
  const auto [width, height] = rows.Size();
  auto copy = Create(rows.Size());
  std::vector<std::uint8_t> band(std::size_t{4} * width * bandRows);
  for (int top = 0; top < height; top += bandRows) {
    const int count = std::min(bandRows, height - top);
    rows.Read({band.data(), std::size_t{4} * width * count});
    const SDL_Rect area{0, top, width, count};
    SDL_UpdateTexture(copy.get(), &area, band.data(), 4 * width);
  }
  AddHalvedLevel(renderer, copy.get());
  entry.copy = std::move(copy);
  entry.size = rows.Size();
}

std::shared_ptr<SDL_Texture> TextureCache::Create(PixelSize size) {
  // While a frame is drawn, room is made first, so that a new scene's pages do not join those of
  // the old one.
  while (isDrawing && LoadedPixels() + size.width * size.height > Budget() && DropStalest(frame)) {
  }
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        size.width, size.height);
  if (!copy) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  return {copy, SDL_DestroyTexture};
}

}  // namespace dw

/*
 * Checks which textures the cache loads, and when it drops them to stay within its pixel limit. It
 * runs on SDL's software renderer and tiny files whose widths differ, so a width tells which file
 * was loaded and a pixel count tells which pages are held. Draw stands for one frame of the
 * window.
 */
#include "backends/sdl/texture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/png/png_file.h"

namespace dw {
namespace {

void WriteClearPng(int width, const std::filesystem::path& file) {
  // Two rows of four bytes a pixel make 8 * width bytes.
  WritePng({{width, 2}, std::vector<std::uint8_t>(std::size_t{8} * width)}, file);
}

// A renderer that draws into memory needs no window.
class TextureCacheTest : public testing::Test {
 protected:
  TextureCacheTest() {
    std::filesystem::create_directories(folder);
    WriteClearPng(6, folder / "page.png");
    WriteClearPng(4, folder / "page-small.png");
    WriteClearPng(3, folder / "lone.png");
  }
  ~TextureCacheTest() override { std::filesystem::remove_all(folder); }

  int WidthOf(TextureCache& cache, const Texture& texture) {
    int width = 0;
    SDL_QueryTexture(cache.Get(texture), nullptr, nullptr, &width, nullptr);
    return width;
  }

  // Draws the pages of a frame, as the window does.
  static void Draw(TextureCache& cache, std::initializer_list<const Texture*> pages) {
    DrawList frame;
    // The batches are listed before BeginFrame, so the cache can tell what the frame draws before
    // it has to make room.
    for (const Texture* page : pages) frame.batches.push_back({page});
    cache.BeginFrame(frame);
    for (const Texture* page : pages) cache.Get(*page);
    cache.EndFrame();
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      testing::UnitTest::GetInstance()->current_test_info()->name();
  // Members are destroyed in reverse, so the renderer goes before the surface it draws into.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface{
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
  const Texture page{.file = "page.png", .smallFile = "page-small.png"};
  const Texture lone{.file = "lone.png"};
};

TEST_F(TextureCacheTest, LoadsEachPageInTheFormThatFitsTheWindow) {
  TextureCache cache(renderer.get(), folder);
  cache.Keep(page);
  EXPECT_EQ(WidthOf(cache, page), 6);
  cache.UseSmallPages(true);
  EXPECT_EQ(WidthOf(cache, page), 4);
  // This texture names no small file, so it keeps its own.
  EXPECT_EQ(WidthOf(cache, lone), 3);
  cache.UseSmallPages(false);
  EXPECT_EQ(WidthOf(cache, page), 6);

  // A page made in memory is made again when it grows.
  Bitmap grower{{3, 2}, std::vector<std::uint8_t>(24)};
  const Texture made{.bitmap = &grower};
  EXPECT_EQ(WidthOf(cache, made), 3);
  // The texture still points to the same bitmap, so the cache has to notice that the bitmap itself
  // has changed.
  grower = {{5, 2}, std::vector<std::uint8_t>(40), 1};
  EXPECT_EQ(WidthOf(cache, made), 5);
}

// The two pages take 12 and 6 pixels.
TEST_F(TextureCacheTest, ANewPageTakesTheRoomOfOneThatTheFrameDoesNotDraw) {
  TextureCache cache(renderer.get(), folder, 16);
  Draw(cache, {&page, &lone});
  // This is above the limit of 16, but dropping either page would spoil the frame.
  EXPECT_EQ(cache.LoadedPixels(), 18) << "what one frame draws stays";
  Draw(cache, {&page});
  Draw(cache, {&lone});
  EXPECT_EQ(cache.LoadedPixels(), 18) << "what has just gone stays while nothing needs its room";

  // A texture of its own, though from the same file, so it is loaded and counted separately.
  const Texture other{.file = "page.png"};
  Draw(cache, {&other});
  // The new page takes 12. Beside the old 6 that would still be 18, so dropping only the larger
  // page is not enough.
  EXPECT_EQ(cache.LoadedPixels(), 12) << "both gave way to the new page";
  cache.Keep(page);
  EXPECT_EQ(cache.LoadedPixels(), 24) << "a page is kept without a frame";
  // The page not drawn here is `other`. It survives 100 frames without use and is gone after 200,
  // even though no new page asked for its room.
  for (int frame = 0; frame < 100; ++frame) Draw(cache, {&page});
  EXPECT_EQ(cache.LoadedPixels(), 24) << "an undrawn page has a while";
  for (int frame = 0; frame < 100; ++frame) Draw(cache, {&page});
  EXPECT_EQ(cache.LoadedPixels(), 12) << "and then goes";
}

}  // namespace
}  // namespace dw

#include "backends/sdl/texture_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/png/png_file.h"

namespace dw {
namespace {

void WriteClearPng(int width, const std::filesystem::path& file) {
  WritePng({{width, 2}, std::vector<std::uint8_t>(std::size_t{8} * width)}, file);
}

// A renderer that draws into memory needs no window.
TEST(TextureCacheTest, LoadsEachPageInTheFormThatFitsTheWindow) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::filesystem::create_directories(folder);
  WriteClearPng(6, folder / "page.png");
  WriteClearPng(4, folder / "page-small.png");
  WriteClearPng(3, folder / "lone.png");
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
      SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
  ASSERT_TRUE(renderer);

  {
    TextureCache cache(renderer.get(), folder);
    const Texture page{.file = "page.png", .smallFile = "page-small.png"};
    const Texture lone{.file = "lone.png"};
    const auto widthOf = [&cache](const Texture& texture) {
      int width = 0;
      SDL_QueryTexture(cache.Get(texture), nullptr, nullptr, &width, nullptr);
      return width;
    };
    cache.Keep(page);
    EXPECT_EQ(widthOf(page), 6);
    cache.UseSmallPages(true);
    EXPECT_EQ(widthOf(page), 4);
    EXPECT_EQ(widthOf(lone), 3);
    cache.UseSmallPages(false);
    EXPECT_EQ(widthOf(page), 6);

    // A page made in memory is made again when it grows.
    Bitmap grower{{3, 2}, std::vector<std::uint8_t>(24)};
    const Texture made{.bitmap = &grower};
    EXPECT_EQ(widthOf(made), 3);
    grower = {{5, 2}, std::vector<std::uint8_t>(40), 1};
    EXPECT_EQ(widthOf(made), 5);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dw

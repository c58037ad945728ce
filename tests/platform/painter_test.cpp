/*
 * Checks how the painter turns images into batches and vertices. Each test places images on the
 * canvas, calls Paint() and inspects the result without running a frame.
 */
#include "platform/bare_engine.h"
#include "platform/image.h"

namespace dw {
namespace {

constexpr Texture pageA{"a"};
constexpr Texture pageB{"b"};
constexpr Sprite spriteA{&pageA, {}, {100, 100}};
constexpr Sprite spriteB{&pageB, {}, {100, 100}};

// Gives one letter per batch in drawing order, so "aba" means that page a had to be bound twice.
std::string PagesDrawn(Engine& engine) {
  std::string pages;
  for (const DrawBatch& batch : engine.Paint().batches) pages += batch.texture->file;
  return pages;
}

TEST(PainterTest, QuadsShareABatchUnlessThatWouldChangeThePicture) {
  BareEngine game;
  Node& canvas = game.scene.canvas;
  canvas.AddAt<Image>({-200, 0}, spriteA);
  canvas.AddAt<Image>({-200, 0}, spriteB);
  Image& third = canvas.AddAt<Image>({200, 0}, spriteA);
  EXPECT_EQ(PagesDrawn(game.engine), "ab");
  // The third image now spans -200 to -100 and overlaps b, which ends at -150. Joining the first
  // batch would put it underneath, so it needs its own.
  third.position = {-150, 0};
  EXPECT_EQ(PagesDrawn(game.engine), "aba");
  // Sorted below the canvas, it is drawn before b anyway and can share the first batch again.
  third.sortOrder = Scene::canvasOrder - 1;
  EXPECT_EQ(PagesDrawn(game.engine), "ab");
}

TEST(PainterTest, ASlicedImageKeepsItsBordersAndAFillCutsItOff) {
  BareEngine game;
  constexpr Sprite bar{&pageA, {}, {100, 100}, {20, 0, 20, 0}};
  game.scene.canvas.Add<Image>(bar, Vec2{440, 100}).fillAmount = 0.5f;
  const std::vector<Vertex>& vertices = game.engine.Paint().vertices;
  // Two quads remain, the left border and part of the middle. Half of 440 is 220: 20 of border and
  // 200 of the 400 in the middle, so the cut falls at the image's centre and at half of the
  // texture's width.
  ASSERT_EQ(vertices.size(), 8U);
  EXPECT_FLOAT_EQ(vertices[1].position.x - vertices[0].position.x, 20);
  EXPECT_FLOAT_EQ(vertices[5].position.x, 360);
  EXPECT_FLOAT_EQ(vertices[5].uv.x, 0.5f);
}

}  // namespace
}  // namespace dw

/*
 * Paints textured quads into a bitmap on the processor. Rasterise picks a texture level for a quad
 * with LevelFor and splits the quad into two triangles. FillTriangle visits the pixels of a
 * triangle's bounding box, keeps those that its three edges cover, mixes colour and texture
 * position from the corners and passes the result to BlendInto. Colours are floats from 0 to 1 on
 * the way and bytes in the bitmaps. Halved makes the smaller texture level.
 */
#include "backends/headless/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/color.h"

namespace dw {
namespace {

constexpr float halvingRatio = 1.87f;  // Texels to a pixel, from which the halved texture is used.
constexpr int subpixels = 256;

std::size_t Offset(const Bitmap& bitmap, int x, int y) {
  // Rows follow each other without padding: in a bitmap 10 wide, pixel (3, 2) starts at byte 4 *
  // (2 * 10 + 3) = 92.
  return 4 * (static_cast<std::size_t>(y) * bitmap.size.width + x);
}

Color ToColor(const std::uint8_t* bytes) {
  return Color{1.0f * bytes[0], 1.0f * bytes[1], 1.0f * bytes[2], 1.0f * bytes[3]} * (1 / 255.0f);
}

void Put(Color color, std::uint8_t* bytes) {
  // Additive blending can push a channel above 1. Without the clamp, 1.2 would become 306 and wrap
  // round to 50 in a byte.
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    *bytes++ = static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
}

Color Texel(const Bitmap& bitmap, int x, int y) {
  // A position outside is moved to the border, so Sample and Halved may ask for a texel beyond the
  // edge. The bitmap must have at least one texel.
  return ToColor(&bitmap.pixels[Offset(bitmap, std::clamp(x, 0, bitmap.size.width - 1),
                                       std::clamp(y, 0, bitmap.size.height - 1))]);
}

Color Sample(const Bitmap& bitmap, Vec2 uv) {
  // Texel centres lie at halves, so the shift puts the first centre at 0. The cast below cuts
  // towards zero, and adding 1 before it makes it round down from -1 upwards: -0.5 becomes 0.5,
  // then 0, then -1, where a bare cast would give 0.
  const float u = uv.x * bitmap.size.width - 0.5f, v = uv.y * bitmap.size.height - 0.5f;
  const int x = static_cast<int>(u + 1) - 1, y = static_cast<int>(v + 1) - 1;
  return Lerp(Lerp(Texel(bitmap, x, y), Texel(bitmap, x + 1, y), u - x),
              Lerp(Texel(bitmap, x, y + 1), Texel(bitmap, x + 1, y + 1), u - x), v - y);
}

void BlendInto(std::uint8_t* pixel, Color source, Blend blend) {
  if (source.a <= 0) return;
  // The source is weighted by its alpha here, so it must not arrive already multiplied. A channel
  // of 0.8 at alpha 0.25 over 0.4 gives 0.2 + 0.3 = 0.5 normally, and 0.2 + 0.4 = 0.6 with Add.
  const float kept = blend == Blend::Add ? 1 : 1 - source.a;
  Put((source * source.a + ToColor(pixel) * kept).WithAlpha(1), pixel);
}

// A directed edge in whole subpixels. The arithmetic is exact, so that a pixel on the border of two
// triangles belongs to exactly one of them.
class Edge {
 public:
  Edge(Vec2 from, Vec2 to)
      : x(Fixed(from.x)), y(Fixed(from.y)), dx(Fixed(to.x) - x), dy(Fixed(to.y) - y) {}

  // Twice the area of the triangle that the edge makes with a point; positive on its inner side.
  std::int64_t Area(Vec2 point) const { return Area(Fixed(point.x), Fixed(point.y)); }
  std::int64_t AreaAtPixel(int column, int row) const {
    return Area(column * subpixels + subpixels / 2, row * subpixels + subpixels / 2);
  }
  bool Covers(std::int64_t area) const {
    // A centre exactly on an edge has area 0. The neighbouring triangle runs along the same edge
    // in the opposite direction, with dx and dy negated, so this test holds for one of the two and
    // the pixel is not blended twice.
    return area > 0 || (area == 0 && (dy < 0 || (dy == 0 && dx > 0)));
  }

 private:
  static std::int64_t Fixed(float value) { return std::llround(value * subpixels); }
  std::int64_t Area(std::int64_t px, std::int64_t py) const {
    return dx * (py - y) - dy * (px - x);
  }

  std::int64_t x, y, dx, dy;
};

// The pixels, first and one past the last, whose centres lie within the corners and the clip.
std::pair<int, int> Span(std::initializer_list<float> corners, float clipMin, float clipMax,
                         int size) {
  // A pixel's centre is half a pixel past its index, hence the 0.5 on the clip: a minimum of 2.6
  // gives 3.1 and starts at pixel 3, as the centre of pixel 2 lies outside. The corners are
  // rounded generously, because the edges decide afterwards. The clamp keeps the range within the
  // bitmap.
  const auto pixel = [&](float at) { return static_cast<int>(std::clamp(at, 0.0f, 1.0f * size)); };
  return {pixel(std::max(std::min(corners), clipMin + 0.5f)),
          pixel(std::min(std::max(corners) + 1, clipMax + 0.5f))};
}

void FillTriangle(Vertex a, Vertex b, Vertex c, const DrawBatch& batch, const Bitmap* texture,
                  Bitmap& target) {
  // Covers expects positive areas inside, so a triangle that winds the other way gets two corners
  // swapped. What still has no area is dropped below, before it could divide by zero.
  if (Edge(a.position, b.position).Area(c.position) < 0) std::swap(b, c);
  const Edge bc(b.position, c.position), ca(c.position, a.position), ab(a.position, b.position);
  const auto whole = static_cast<float>(ab.Area(c.position));
  if (whole <= 0) return;
  const Color colorA = ToColor(a.color.data()), colorB = ToColor(b.color.data()),
              colorC = ToColor(c.color.data());
  const auto [left, right] = Span({a.position.x, b.position.x, c.position.x}, batch.clip.min.x,
                                  batch.clip.max.x, target.size.width);
  const auto [top, bottom] = Span({a.position.y, b.position.y, c.position.y}, batch.clip.min.y,
                                  batch.clip.max.y, target.size.height);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const auto areaA = bc.AreaAtPixel(x, y), areaB = ca.AreaAtPixel(x, y),
                 areaC = ab.AreaAtPixel(x, y);
      if (!bc.Covers(areaA) || !ca.Covers(areaB) || !ab.Covers(areaC)) continue;
      // The three areas add up to `whole`, so each one is the share of the corner opposite its
      // edge. With 0.25 for b and 0.5 for c, a keeps the remaining 0.25.
      const float toB = areaB / whole, toC = areaC / whole;
      Color color = colorA + (colorB - colorA) * toB + (colorC - colorA) * toC;
      if (texture) {
        color = color * Sample(*texture, a.uv + (b.uv - a.uv) * toB + (c.uv - a.uv) * toC);
      }
      BlendInto(&target.pixels[Offset(target, x, y)], color, batch.blend);
    }
  }
}

const Bitmap* LevelFor(const Vertex* quad, TextureLevels levels) {
  if (!levels.half) return levels.full;
  const Vec2 texels{1.0f * levels.full->size.width, 1.0f * levels.full->size.height};
  const auto isReduced = [&](const Vertex& corner) {
    // Corners 1 and 3 are the neighbours of corner 0, so the two sides are compared. A side of 200
    // texels over 100 pixels has a ratio of 2 and reads `half`; over 110 pixels it is about 1.82
    // and reads `full`.
    return Length((corner.uv - quad[0].uv) * texels) >
           halvingRatio * Distance(corner.position, quad[0].position);
  };
  return isReduced(quad[1]) || isReduced(quad[3]) ? levels.half : levels.full;
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
  // Odd sizes round up: a width of 5 becomes 3, and the last column averages the border texels
  // with themselves.
  Bitmap half{{(bitmap.size.width + 1) / 2, (bitmap.size.height + 1) / 2}};
  half.pixels.resize(Offset(half, 0, half.size.height));
  for (int y = 0; y < bitmap.size.height; y += 2) {
    for (int x = 0; x < bitmap.size.width; x += 2) {
      const Color sum = Texel(bitmap, x, y) + Texel(bitmap, x + 1, y) + Texel(bitmap, x, y + 1) +
                        Texel(bitmap, x + 1, y + 1);
      Put(sum * 0.25f, &half.pixels[Offset(half, x / 2, y / 2)]);
    }
  }
  return half;
}

void Rasterise(const DrawList& frame, const DrawBatch& batch, TextureLevels levels,
               Bitmap& target) {
  for (int i = batch.firstQuad; i < batch.firstQuad + batch.quadCount; ++i) {
    const Vertex* quad = &frame.vertices[4 * static_cast<std::size_t>(i)];
    const Bitmap* texture = LevelFor(quad, levels);
    FillTriangle(quad[0], quad[1], quad[2], batch, texture, target);
    FillTriangle(quad[0], quad[2], quad[3], batch, texture, target);
  }
}

}  // namespace dw

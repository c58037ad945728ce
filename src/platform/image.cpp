#include "platform/image.h"

#include <algorithm>

#include "platform/painter.h"
#include "platform/screen.h"

namespace dw {
namespace {

// One axis of an image cut into border, middle and border: the four edges and their texture
// coordinates. Without borders, the outer pieces are empty.
struct Cuts {
  std::array<float, 4> edges;
  std::array<float, 4> coordinates;
};

struct Axis {
  float length;        // In the node's units.
  float nativeLength;  // In canvas units, like the borders.
  float firstBorder;
  float lastBorder;
  float firstTrim;
  float lastTrim;
  float firstCoordinate;
  float lastCoordinate;
};

Cuts Cut(const Axis& axis, float unitsPerCanvasUnit, float fillAmount) {
  // Borders that do not fit shrink together.
  const float borders = axis.firstBorder + axis.lastBorder;
  const float unit = borders > 0 ? std::min(unitsPerCanvasUnit, axis.length / borders) : 0;
  const float half = axis.length / 2;
  const float first = -half + axis.length * axis.firstTrim / axis.nativeLength;
  const float last = half - axis.length * axis.lastTrim / axis.nativeLength;
  const float step = (axis.lastCoordinate - axis.firstCoordinate) / axis.nativeLength;
  Cuts cuts{{first, first + axis.firstBorder * unit, last - axis.lastBorder * unit, last},
            {axis.firstCoordinate, axis.firstCoordinate + axis.firstBorder * step,
             axis.lastCoordinate - axis.lastBorder * step, axis.lastCoordinate}};
  if (fillAmount >= 1) return cuts;

  const float end = std::max(-half + axis.length * fillAmount, first);
  for (std::size_t index = 1; index < cuts.edges.size(); ++index) {
    const float start = cuts.edges[index - 1];
    if (cuts.edges[index] <= end) continue;
    const float kept = (end - start) / (cuts.edges[index] - start);
    cuts.coordinates[index] = Lerp(cuts.coordinates[index - 1], cuts.coordinates[index], kept);
    cuts.edges[index] = end;
  }
  return cuts;
}

}  // namespace

Vec2 Image::Size() const {
  return size.value_or(sprite ? sprite->size * UnitsPerCanvasUnit() : Vec2{});
}

void Image::Draw(Painter& painter) {
  if (!sprite) return;
  const auto& [texture, uv, native, slice, trim] = *sprite;
  const Cuts x =
      Cut({Size().x, native.x, slice.left, slice.right, trim.left, trim.right, uv.u0, uv.u1},
          UnitsPerCanvasUnit(), fill == Fill::LeftToRight ? fillAmount : 1);
  const Cuts y =
      Cut({Size().y, native.y, slice.bottom, slice.top, trim.bottom, trim.top, uv.v1, uv.v0},
          UnitsPerCanvasUnit(), fill == Fill::BottomToTop ? fillAmount : 1);
  for (std::size_t row = 0; row < 3; ++row) {
    if (y.edges[row + 1] <= y.edges[row]) continue;
    for (std::size_t column = 0; column < 3; ++column) {
      if (x.edges[column + 1] <= x.edges[column]) continue;
      const Rect piece{{x.edges[column], y.edges[row]}, {x.edges[column + 1], y.edges[row + 1]}};
      const UvRect part{x.coordinates[column], y.coordinates[row + 1], x.coordinates[column + 1],
                        y.coordinates[row]};
      painter.Quad(texture, piece, part, {}, blend);
    }
  }
}

void Shade::Draw(Painter& painter) {
  // Twice the largest screen, so that a shade off the centre still covers it.
  const Vec2 everything = Screen::maxSize * 2 * UnitsPerCanvasUnit();
  painter.Quad(nullptr, Rect::Around({}, size.value_or(everything)), {});
}

}  // namespace dw

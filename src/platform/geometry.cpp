/*
 * Rectangle and affine-map arithmetic, with the maps held as images of the axes and origin.
 */
#include "platform/geometry.h"

#include <algorithm>

namespace dw {

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

// Rectangles that lie apart give an inverted result: x ranges 0 to 1 and 2 to 3 yield min 2, max
// 1.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Transform Transform::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
}

// The scale must not be zero on either axis, or the determinant is zero.
Transform Transform::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // The origin is still zero here, so this call applies only the linear part.
  inverse.origin = -inverse(origin);
  return inverse;
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 size = rect.Size();
  return Rect::Around((*this)(rect.Centre()),
                      {std::abs(xAxis.x) * size.x + std::abs(yAxis.x) * size.y,
                       std::abs(xAxis.y) * size.x + std::abs(yAxis.y) * size.y});
}

}  // namespace dw

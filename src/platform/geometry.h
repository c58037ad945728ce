#pragma once

#include <cmath>
#include <numbers>

namespace dw {

// A point or a direction. In world and canvas space y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 Uniform(float value) { return {value, value}; }
constexpr float LengthSquared(Vec2 v) { return v.x * v.x + v.y * v.y; }
inline float Length(Vec2 v) { return std::sqrt(LengthSquared(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

// Angles are in degrees, anticlockwise from the x axis.
constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / radiansPerDegree; }
inline Vec2 Direction(float degrees) {
  return {std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)};
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Contains(const Rect& other) const {
    return Contains(other.min) && Contains(other.max);
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  Rect Union(const Rect& other) const;
  Rect Intersection(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

// An affine map of the plane: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then rotates, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The map that applies `inner` first.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, (*this)(inner.origin)};
  }
  Transform Inverse() const;
  // The smallest upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
};

}  // namespace dw

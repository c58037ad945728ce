#pragma once

#include "platform/geometry.h"

namespace dw {

struct Bitmap;

// A page of pictures: either baked into a file, or made in memory while the game runs.
// Its address is its identity.
struct Texture {
  const char* file = nullptr;  // Relative to the asset folder.
  const Bitmap* bitmap = nullptr;
  // The same page with two thirds of the pixels, for a window too small to show more.
  const char* smallFile = nullptr;
};

// A part of a texture, from 0 to 1; v0 is the top edge.
struct UvRect {
  float u0 = 0;
  float v0 = 0;
  float u1 = 1;
  float v1 = 1;
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

// One picture of an atlas. Its pivot is its centre, and its address is its identity.
struct Sprite {
  const Texture* texture = nullptr;
  UvRect uv;
  Vec2 size;     // Native size in canvas units.
  Insets slice;  // The borders that keep their size when the picture is stretched.
  Insets trim;   // The clear edges that `uv` leaves out. A sliced picture has none.

  // What `uv` covers, from the pivot.
  constexpr Rect Bounds() const {
    return {Vec2{trim.left, trim.bottom} - size / 2, size / 2 - Vec2{trim.right, trim.top}};
  }
};

}  // namespace dw

/*
 * Fits the canvas into the display by the tighter of the two directions, then works out how much
 * more the other one shows.
 */
#include "platform/screen.h"

#include <algorithm>

namespace dw {
namespace {

// At least 1 each way, so that an empty window gives no scale of zero to divide by.
Vec2 ToVec2(PixelSize pixels) {
  return {static_cast<float>(std::max(pixels.width, 1)),
          static_cast<float>(std::max(pixels.height, 1))};
}

}  // namespace

Screen::Screen(PixelSize pixels) : pixels(pixels) {
  const Vec2 size = ToVec2(pixels);
  // 1080 x 2400 pixels give min(1.5, 1.875) = 1.5, so 720 x 1600 units are seen.
  pixelScale = std::min(size.x / canvasSize.x, size.y / canvasSize.y);
  visibleSize = {std::min(size.x / pixelScale, maxSize.x),
                 std::min(size.y / pixelScale, maxSize.y)};
}

Transform Screen::CanvasToPixels() const {
  return Transform::From(ToVec2(pixels) / 2, 0, {pixelScale, -pixelScale});
}

}  // namespace dw

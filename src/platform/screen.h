#pragma once

#include "platform/drawing.h"
#include "platform/geometry.h"

namespace dw {

// How the canvas lies on the display. The whole 720 x 1280 canvas is always seen, centred; a
// taller or wider display shows more around it, up to `maxSize`, and bars beyond that. The camera
// looks at the world's origin.
class Screen {
 public:
  static constexpr Vec2 canvasSize{720, 1280};
  static constexpr Vec2 maxSize{960, 1680};
  static constexpr float canvasUnitsPerWorldUnit = 128;

  static constexpr Vec2 WorldToCanvas(Vec2 point) { return point * canvasUnitsPerWorldUnit; }
  static constexpr Vec2 CanvasToWorld(Vec2 point) { return point / canvasUnitsPerWorldUnit; }

  explicit Screen(PixelSize pixels);

  PixelSize Pixels() const { return pixels; }
  // Pixels to a canvas unit.
  float PixelScale() const { return pixelScale; }
  // What is seen, in canvas units.
  Vec2 VisibleSize() const { return visibleSize; }
  // How much is seen beyond each edge of the canvas.
  Vec2 Margin() const { return (visibleSize - canvasSize) / 2; }
  // Pixels count from the top left corner.
  Transform CanvasToPixels() const;

 private:
  PixelSize pixels;
  float pixelScale;
  Vec2 visibleSize;
};

}  // namespace dw

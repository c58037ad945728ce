/*
 * Renders two half-clear quads that share an edge, and checks that each pixel inside the clip is
 * blended exactly once.
 */
#include "backends/headless/headless_display.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

void AddHalfClearQuad(DrawList& frame, Rect rect, Rect clip) {
  frame.batches.push_back({nullptr, Blend::Alpha, clip, static_cast<int>(frame.batches.size()), 1});
  for (const Vec2 corner :
       {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}}) {
    frame.vertices.push_back({corner, {255, 255, 255, 128}});
  }
}

// Every edge and diagonal here runs through pixel centres.
TEST(HeadlessDisplayTest, QuadsThatTouchLeaveNoSeamAndKeepToTheirClip) {
  DrawList frame{{8, 8}};
  const Rect clip{{0, 0}, {8, 6}};
  AddHalfClearQuad(frame, {{-5.5f, -0.5f}, {3.5f, 8.5f}}, clip);
  // This one runs from right to left, so its corners turn the other way. Both end at x = 3.5, the
  // centre of column 3.
  AddHalfClearQuad(frame, {{12.5f, -0.5f}, {3.5f, 8.5f}}, clip);
  const Bitmap picture = HeadlessDisplay({}, frame.size).Render(frame);
  for (int pixel = 0; pixel < 64; ++pixel) {
    // White at alpha 128 over black gives 128. A seam would leave 0, and a pixel drawn twice about
    // 192.
    EXPECT_EQ(picture.pixels[4 * pixel], pixel / 8 < 6 ? 128 : 0) << pixel;
  }
}

}  // namespace
}  // namespace dw

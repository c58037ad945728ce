#pragma once

#include <vector>

#include "platform/drawing.h"
#include "platform/node.h"

namespace dw {

// A tapering, fading ribbon along the way that its node has come. It starts anew when it is shown.
class Trail : public Node {
 public:
  // The ribbon's cross-section is the sprite's middle column; `width` is in canvas units.
  Trail(Node& parent, const Sprite& sprite, float width, float seconds);

  void Clear() { points.clear(); }

  Blend blend = Blend::Add;

 private:
  struct Point {
    Vec2 position;  // On the canvas.
    double time;
  };

  void OnHidden() override { Clear(); }
  void Draw(Painter& painter) override;
  void Record();

  const Sprite& sprite;
  float width;
  float seconds;
  std::vector<Point> points;
};

}  // namespace dw

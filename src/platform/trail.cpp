/*
 * Draws a ribbon along the node's recent path, narrowing and fading with age. `Record` keeps the
 * path in canvas coordinates, so the ribbon stays behind when the node moves; `Draw` converts it
 * back to the node's own. Ages are in game time.
 */
#include "platform/trail.h"

#include "platform/painter.h"
#include "platform/scene.h"

namespace dw {
namespace {

constexpr float minStep = 3;  // Canvas units; shorter steps have no steady direction.

}  // namespace

Trail::Trail(Node& parent, const Sprite& sprite, float width, float seconds)
    : Node(parent), sprite(sprite), width(width), seconds(seconds) {
  EveryFrame([this] { Record(); });
}

void Trail::Record() {
  const double now = scene.time.game;
  std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
  const Vec2 here = CanvasPosition();
  // This spacing also means that no step in `Draw` has a length of zero to divide by.
  if (points.empty() || Distance(points.back().position, here) >= minStep) {
    points.push_back({here, now});
  }
}

void Trail::Draw(Painter& painter) {
  // The node has moved on since the frame's handlers ran.
  Record();
  const Transform fromCanvas = ToCanvas().Inverse();
  // Only the middle column of the picture is used, stretched along the ribbon.
  const float u = (sprite.uv.u0 + sprite.uv.u1) / 2;
  Painter::Corner lastLeft;
  Painter::Corner lastRight;
  for (std::size_t index = 0; points.size() > 1 && index < points.size(); ++index) {
    // The first point has no step behind it and borrows the one ahead.
    const std::size_t ahead = index == 0 ? 1 : index;
    const Vec2 step = points[ahead].position - points[ahead - 1].position;
    // From 1 when new to 0 at `seconds`: with a width of 20, a point at half its life is 10 wide.
    const float strength = 1 - static_cast<float>(scene.time.game - points[index].time) / seconds;
    const Vec2 side = Vec2{-step.y, step.x} * (width / 2 * strength / Length(step));
    const Color tint{.a = strength};
    const Painter::Corner left{fromCanvas(points[index].position + side), {u, sprite.uv.v0}, tint};
    const Painter::Corner right{fromCanvas(points[index].position - side), {u, sprite.uv.v1}, tint};
    if (index > 0) painter.Quad(sprite.texture, {lastLeft, left, right, lastRight}, blend);
    lastLeft = left;
    lastRight = right;
  }
}

}  // namespace dw

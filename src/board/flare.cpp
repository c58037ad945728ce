/*
 * Draws a sprite purely from the time since its cue, so restarting it means no more than setting
 * that time anew.
 */
#include "board/flare.h"

#include "board/draw_order.h"
#include "platform/painter.h"

namespace dw {

Flare::Flare(Node& parent, const FlareStyle& style) : Node(parent), style(style) {
  if (style.blend == Blend::Add) sortOrder = DrawOrder::light;
  Restart();
}

void Flare::Draw(Painter& painter) {
  const float life = (cue.Age(scene) - style.delay) / style.seconds;
  if (life < 0 || life >= 1) return;
  // Growth comes early and fading late: at half its life the picture has 94 percent of its growth
  // and still 75 percent of its alpha.
  const float growth = 1 - std::pow(1 - life, 4.0f);
  const Vec2 size = Lerp(style.from, style.to, growth) * UnitsPerCanvasUnit();
  const Color tint = style.color.WithAlpha(style.color.a * (1 - life * life));
  const Sprite& sprite = *style.sprite;
  painter.Quad(sprite.texture, Rect::Around({}, sprite.size), sprite.uv, tint, style.blend,
               Transform::From({}, style.spin * growth, size));
}

}  // namespace dw

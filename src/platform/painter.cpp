/*
 * Collects the quads of one frame and arranges them into batches that share texture, blend and
 * clip. `Begin` sets the context for the whole screen, `Paint` walks a tree and narrows that
 * context on the way down, and each quad is stored in pixels with its order. `End` then sorts the
 * quads, assigns them to batches and writes their vertices. Calls must come in that order, with
 * one `Paint` for each tree.
 */
#include "platform/painter.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/screen.h"

namespace dw {
namespace {

std::array<std::uint8_t, 4> ToBytes(Color color) {
  const auto byte = [](float value) {
    // The cast cuts off the fraction, so 0.5 gives 127 and only a full 1 gives 255.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void Painter::Begin(const Screen& screen) {
  const Transform toPixels = screen.CanvasToPixels();
  context = {toPixels, {}, 0, toPixels.Bounds(Rect::Around({}, screen.VisibleSize()))};
  frame.size = screen.Pixels();
  quads.clear();
  drawOrder.clear();
}

void Painter::Paint(Node& root) {
  // Leaves out the whole subtree, since children inherit the tint and the scale and could not be
  // seen either.
  if (!root.isActive || root.color.a <= 0 || root.scale.x == 0 || root.scale.y == 0) return;
  const Context outer = context;
  context.toPixels = outer.toPixels * Transform::From(root.PinnedPosition() + root.positionLag,
                                                      root.rotation + root.rotationLag, root.scale);
  context.tint = outer.tint * root.color;
  context.order = root.sortOrder.value_or(outer.order);
  root.Draw(*this);
  // Set after `Draw`, so the area limits the children and not the node's own picture. The clip is
  // an upright rectangle in pixels: a turned area clips by its bounding box.
  if (const std::optional<Rect> area = root.ClipArea()) {
    context.clip = outer.clip.Intersection(context.toPixels.Bounds(*area));
  }
  for (const auto& child : root.children) Paint(*child);
  context = outer;
}

void Painter::Quad(const Texture* texture, const Rect& rect, const UvRect& uv, Color color,
                   Blend blend, const Transform& placement) {
  Quad(texture,
       {Corner{placement({rect.min.x, rect.max.y}), {uv.u0, uv.v0}, color},
        Corner{placement(rect.max), {uv.u1, uv.v0}, color},
        Corner{placement({rect.max.x, rect.min.y}), {uv.u1, uv.v1}, color},
        Corner{placement(rect.min), {uv.u0, uv.v1}, color}},
       blend);
}

void Painter::Quad(const Texture* texture, const std::array<Corner, 4>& corners, Blend blend) {
  PendingQuad quad{.clip = context.clip, .texture = texture, .blend = blend};
  for (std::size_t index = 0; index < corners.size(); ++index) {
    const Corner& corner = corners[index];
    const Vec2 pixel = context.toPixels(corner.position);
    quad.vertices[index] = {pixel, ToBytes(corner.color * context.tint), corner.uv};
    quad.bounds = index == 0 ? Rect{pixel, pixel} : quad.bounds.Union({pixel, pixel});
  }
  if (!quad.bounds.Overlaps(quad.clip)) return;
  // The index is the quad's place in `quads`, so this must come before the push.
  drawOrder.emplace_back(context.order, quads.size());
  quads.push_back(quad);
}

// A quad may slip back into an earlier batch of its kind as long as nothing that it would slip
// under touches it. That keeps labels between pictures from splitting the batches.
std::size_t Painter::JoinBatch(const PendingQuad& quad) {
  for (std::size_t index = frame.batches.size(); index-- > 0;) {
    DrawBatch& batch = frame.batches[index];
    // Tested before the overlap, because a quad may cover others of its own batch: `End` fills
    // each batch in draw order. With a picture, a label and a second picture of the first one's
    // texture, the second joins batch 0 if it misses the label, and otherwise opens batch 2.
    if (batch.texture == quad.texture && batch.blend == quad.blend && batch.clip == quad.clip) {
      ++batch.quadCount;
      batchBounds[index] = batchBounds[index].Union(quad.bounds);
      return index;
    }
    if (batchBounds[index].Overlaps(quad.bounds)) break;
  }
  frame.batches.push_back({quad.texture, quad.blend, quad.clip, 0, 1});
  batchBounds.push_back(quad.bounds);
  return frame.batches.size() - 1;
}

const DrawList& Painter::End() {
  // Pairs compare by order, then by index, so quads of equal order keep the sequence in which the
  // tree drew them.
  std::ranges::sort(drawOrder);
  frame.batches.clear();
  batchBounds.clear();
  for (const auto& [order, index] : drawOrder) quads[index].batch = JoinBatch(quads[index]);

  // Give each batch its stretch of the vertices, then count it up again while filling it.
  int firstQuad = 0;
  for (DrawBatch& batch : frame.batches) {
    batch.firstQuad = firstQuad;
    // Batches of 3 and 2 quads start at quads 0 and 3. The counts return to zero here and serve as
    // fill positions below, so the last quad lands at 3 + 1 = 4, which is vertices 16 to 19.
    firstQuad += std::exchange(batch.quadCount, 0);
  }
  frame.vertices.resize(quads.size() * 4);
  for (const auto& [order, index] : drawOrder) {
    DrawBatch& batch = frame.batches[quads[index].batch];
    const std::ptrdiff_t place = batch.firstQuad + batch.quadCount++;
    std::ranges::copy(quads[index].vertices, frame.vertices.begin() + place * 4);
  }
  return frame;
}

}  // namespace dw

#pragma once

#include <array>
#include <vector>

#include "platform/color.h"
#include "platform/drawing.h"

namespace dw {

class Node;
class Screen;

// Turns trees of nodes into a frame: it gathers their quads, drops those off the screen, sorts
// them and groups them into as few batches as it can.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
  };

  // For `Node::Draw`: positions are in the drawing node's space, and colours are tinted by it.
  void Quad(const Texture* texture, const std::array<Corner, 4>& corners, Blend blend);
  void Quad(const Texture* texture, const Rect& rect, const UvRect& uv, Color color = {},
            Blend blend = Blend::Alpha, const Transform& placement = {});

  void Begin(const Screen& screen);
  void Paint(Node& root);
  const DrawList& End();

 private:
  // What a node hands down to its children.
  struct Context {
    Transform toPixels;
    Color tint;
    int order = 0;
    Rect clip;
  };
  struct PendingQuad {
    std::array<Vertex, 4> vertices;
    Rect bounds;
    Rect clip;
    const Texture* texture;
    Blend blend;
    std::size_t batch;
  };

  std::size_t JoinBatch(const PendingQuad& quad);

  Context context;
  std::vector<PendingQuad> quads;
  std::vector<std::pair<int, std::size_t>> drawOrder;  // Sort order and index of each quad.
  std::vector<Rect> batchBounds;
  DrawList frame;
};

}  // namespace dw

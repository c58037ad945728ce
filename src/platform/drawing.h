#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/sprite.h"

namespace dw {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Pixels in memory: rows from the top, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
  PixelSize size;
  std::vector<std::uint8_t> pixels;
  int revision = 0;  // Raised at every change, so that a display knows to upload it again.
  std::vector<int> rowRevisions;  // If kept: for each row, the revision that last changed it.
};

enum class Blend { Alpha, Add };

struct Vertex {
  Vec2 position;  // Pixels from the top left corner.
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

// A run of quads that a display draws in one call.
struct DrawBatch {
  const Texture* texture = nullptr;  // None: the quads are plain colour.
  Blend blend = Blend::Alpha;
  Rect clip;  // Pixels from the top left corner.
  int firstQuad = 0;
  int quadCount = 0;
};

// One frame, back to front. A quad is four vertices in order around its edge.
struct DrawList {
  PixelSize size;
  std::vector<Vertex> vertices;
  std::vector<DrawBatch> batches;
};

// Where frames go: a window, or nowhere.
class Display {
 public:
  virtual ~Display() = default;

  virtual PixelSize Size() const = 0;
  // While nobody can see the display, no frames are painted for it.
  virtual bool IsVisible() const = 0;
  // Loads a texture ahead of the first frame that needs it.
  virtual void Preload(const Texture& texture) = 0;
  virtual void Present(const DrawList& frame) = 0;
  // The frame as a picture, without showing it. Slow.
  virtual Bitmap Render(const DrawList& frame) = 0;
};

}  // namespace dw

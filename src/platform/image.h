#pragma once

#include "platform/drawing.h"
#include "platform/node.h"

namespace dw {

// A picture centred on its node, in the world or on the canvas. A sprite with slice borders is
// stretched between them.
class Image : public Node {
 public:
  enum class Fill { LeftToRight, BottomToTop };

  // Draws nothing until it is given a sprite.
  explicit Image(Node& parent) : Node(parent) {}
  Image(Node& parent, const Sprite& sprite) : Node(parent), sprite(&sprite) {}
  Image(Node& parent, const Sprite& sprite, Vec2 size)
      : Node(parent), size(size), sprite(&sprite) {}

  void SetSprite(const Sprite& value) { sprite = &value; }
  const Sprite* GetSprite() const { return sprite; }
  bool Shows(const Sprite& value) const { return sprite == &value; }
  // In the node's own units.
  Vec2 Size() const;

  // Without a size, the image always has the native size of the sprite that it shows.
  std::optional<Vec2> size;
  Blend blend = Blend::Alpha;
  // The share of the picture that is drawn, from 0 to 1.
  float fillAmount = 1;
  Fill fill = Fill::LeftToRight;

 private:
  void Draw(Painter& painter) override;

  const Sprite* sprite = nullptr;
};

// A rectangle of plain colour, for dim layers and fades. Without a size it covers any screen.
class Shade : public Node {
 public:
  Shade(Node& parent, Color tint, std::optional<Vec2> size = std::nullopt)
      : Node(parent), size(size) {
    color = tint;
  }

  std::optional<Vec2> size;

 private:
  void Draw(Painter& painter) override;
};

}  // namespace dw

#pragma once

#include "platform/image.h"
#include "platform/label.h"
#include "widgets/style.h"

namespace dw {

// The violet frame of a popup. Its contents keep 36 units from its edges.
Image& AddPanel(Node& parent, Vec2 at, Vec2 size);
// A cream card, for dark text and for pictures.
Image& AddCard(Node& parent, Vec2 at, Vec2 size);
// A dark hollow in a panel.
Image& AddInset(Node& parent, Vec2 at, Vec2 size);
// A dark capsule, 44 units high, behind a short text.
Image& AddPill(Node& parent, Vec2 at, float width);
// A cream speech bubble, with a tail under it `tailX` from its middle.
Image& AddBubble(Node& parent, Vec2 at, Vec2 size, float tailX = 0);

Label& AddLabel(Node& parent, Vec2 at, Vec2 box, const TextStyle& style,
                std::string_view text = {});
// A picture scaled so that its longer side measures `side`.
Image& AddIcon(Node& parent, Vec2 at, const Sprite& sprite, float side);
void SetIcon(Image& image, const Sprite& sprite, float side);

// A title ribbon. Its origin is the middle of its band, where a caption picture may go instead of
// the label's text.
class Ribbon : public Node {
 public:
  Ribbon(Node& parent, Hue hue, float width);

  void SetHue(Hue hue);

  Image& band;
  Label& label;
};

// A number or a word in a small coloured capsule, for the corner of a button.
class Badge : public Image {
 public:
  Badge(Node& parent, Hue hue, float width = 44);

  Label& label;
};

// An emblem and an amount on a dark capsule: gold, stars, a price.
class Counter : public Node {
 public:
  Counter(Node& parent, const Sprite& emblem, float width);

  Image& pill;
  Image& icon;
  Label& label;
};

}  // namespace dw

/*
 * Supplies the frames, labels and icons from which the popups and buttons are put together. The
 * free functions each add one styled node to a parent and return it, while the small classes
 * combine a background with a label that the caller fills in.
 */
#include "widgets/panels.h"

#include <algorithm>

#include "data/data_master.h"
#include "sprites/buttons.h"
#include "sprites/frames.h"

namespace dw {
namespace {

constexpr float pillHeight = 44;
constexpr float ribbonHeight = 116;
constexpr float ribbonTailsWidth = 130;
constexpr float ribbonBandRise = 9;  // The tails hang lower than the band.
constexpr float counterIconSide = 58;

}  // namespace

Image& AddPanel(Node& parent, Vec2 at, Vec2 size) {
  return parent.AddAt<Image>(at, ResourceManager::panelSprite, size);
}

Image& AddCard(Node& parent, Vec2 at, Vec2 size) {
  return parent.AddAt<Image>(at, ResourceManager::cardSprite, size);
}

Image& AddInset(Node& parent, Vec2 at, Vec2 size) {
  return parent.AddAt<Image>(at, ResourceManager::insetSprite, size);
}

Image& AddPill(Node& parent, Vec2 at, float width) {
  return parent.AddAt<Image>(at, ResourceManager::pillSprite, Vec2{width, pillHeight});
}

Image& AddBubble(Node& parent, Vec2 at, Vec2 size, float tailX) {
  Image& bubble = parent.AddAt<Image>(at, ResourceManager::bubbleSprite, size);
  // The tail's middle lies 10 units below the bubble's lower edge: at a height of 100 that is -60.
  bubble.AddAt<Image>({tailX, -size.y / 2 - 10}, ResourceManager::bubbleTailSprite);
  return bubble;
}

Label& AddLabel(Node& parent, Vec2 at, Vec2 box, const TextStyle& style, std::string_view text) {
  return parent.AddAt<Label>(at, box, style, text);
}

Image& AddIcon(Node& parent, Vec2 at, const Sprite& sprite, float side) {
  Image& image = parent.AddAt<Image>(at);
  SetIcon(image, sprite, side);
  return image;
}

void SetIcon(Image& image, const Sprite& sprite, float side) {
  image.SetSprite(sprite);
  // Keeps the picture's proportions: a sprite of 200 by 100 with a side of 50 becomes 50 by 25.
  // The sprite must not have an empty size, as its longer side is the divisor.
  image.size = sprite.size * (side / std::max(sprite.size.x, sprite.size.y));
}

Ribbon::Ribbon(Node& parent, Hue hue, float width)
    : Node(parent),
      band(AddAt<Image>({0, -ribbonBandRise})),
      label(Add<Label>(Vec2{width - ribbonTailsWidth, 80}, Styles::title)) {
  // The size covers the tails too, so the label is 130 units narrower: a ribbon of 520 leaves 390
  // for the text.
  band.size = {width, ribbonHeight};
  SetHue(hue);
}

// The lookup is checked, so a hue outside the table throws instead of reading past it.
void Ribbon::SetHue(Hue hue) { band.SetSprite(ResourceManager::ribbonSprites.at(Index(hue))); }

Badge::Badge(Node& parent, Hue hue, float width)
    : Image(parent, ResourceManager::badgeSprites[Index(hue)], {width, pillHeight}),
      label(Add<Label>(Vec2{width, pillHeight}, Styles::Outlined(24))) {}

// The emblem is taller than the capsule and hangs over its left end. At a width of 200 it spans
// -115 to -57, and the label's box starts just after it, at -55.
Counter::Counter(Node& parent, const Sprite& emblem, float width)
    : Node(parent),
      pill(AddPill(*this, {}, width)),
      icon(AddIcon(*this, {-width / 2 + 14, 0}, emblem, counterIconSide)),
      label(AddLabel(*this, {16, 0}, {width - counterIconSide, pillHeight}, Styles::Outlined(28))) {
}

}  // namespace dw

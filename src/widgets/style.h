#pragma once

#include "platform/color.h"
#include "platform/text.h"

namespace dw {

// The colours that buttons, badges and ribbons come in. There is no grey ribbon.
enum class Hue { Gold, Green, Violet, Red, Blue, Grey };

namespace Palette {

inline constexpr Color white;
inline constexpr Color ink = Color::Hex(0x241537);
inline constexpr Color night = Color::Hex(0x0B0620);
inline constexpr Color violet = Color::Hex(0x5637A6);
inline constexpr Color lilac = Color::Hex(0xD9C8FF);
inline constexpr Color cream = Color::Hex(0xFFF7E3);
inline constexpr Color gold = Color::Hex(0xFFE884);
inline constexpr Color amber = Color::Hex(0xFFAE42);
inline constexpr Color orange = Color::Hex(0xFF7A2B);
inline constexpr Color rose = Color::Hex(0xFF6B8E);
inline constexpr Color green = Color::Hex(0x9BE85F);
inline constexpr Color blue = Color::Hex(0x6FD2FF);

}  // namespace Palette

namespace Styles {

// Letters with an ink outline, which read on anything: titles, buttons and numbers.
constexpr TextStyle Outlined(float size, Color color = Palette::white) {
  return {.size = size, .color = color, .strokeWidth = 1.5f + size / 16};
}

// Letters without an outline, by default for a cream card.
constexpr TextStyle Plain(float size, Color color = Palette::ink) {
  return {.size = size, .color = color};
}

constexpr TextStyle Wrapped(TextStyle style) {
  style.isWrapped = true;
  return style;
}

constexpr TextStyle Aligned(TextStyle style, Align align) {
  style.align = align;
  return style;
}

inline constexpr TextStyle title = Wrapped(Outlined(46));
// Running text on a cream card, and on the violet of a panel.
inline constexpr TextStyle cardText = Wrapped(Plain(30));
inline constexpr TextStyle panelText = Wrapped(Plain(30, Palette::cream));

}  // namespace Styles

}  // namespace dw

/*
 * Holds a colour as four floats, which can be built from a hex number and reckoned with channel by
 * channel, at compile time too.
 */
#pragma once

#include <cstdint>

namespace dw {

// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xFF8000 gives red 1, green 128 / 255 = 0.502 and blue 0; bits above the lowest 24 are
  // ignored.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 0xFF) / 255, static_cast<float>(rgb >> 8 & 0xFF) / 255,
            static_cast<float>(rgb & 0xFF) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // The arithmetic treats alpha like the other channels and does not clamp, so a result may leave
  // the range of 0 to 1.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace dw

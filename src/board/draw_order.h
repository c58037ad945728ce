#pragma once

// The layers of world space, back to front.
namespace dw::DrawOrder {

inline constexpr int backdrop = 0;
inline constexpr int lid = 100;
inline constexpr int ball = 203;   // A colour ball adds its number.
inline constexpr int piece = 303;  // Blocks, drops, links and the boss.
inline constexpr int saucer = 308;
inline constexpr int bomb = 336;
inline constexpr int darkening = 500;
inline constexpr int lift = 320;   // What a piece gains while it glows.
inline constexpr int focus = 640;  // The stroke counts up from here.
inline constexpr int strokeMark = 1000;
inline constexpr int marker = 1100;  // Hit points and locks.
inline constexpr int light = 1190;   // All that adds light lies together, and so is one batch.
inline constexpr int effect = 1200;

}  // namespace dw::DrawOrder

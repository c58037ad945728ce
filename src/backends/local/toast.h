#pragma once

#include <string_view>

namespace dw {

class Scene;
struct Sprite;

// A line that rises at the bottom of the screen, stays a moment and goes. It takes no touches.
void ShowToast(Scene& scene, const Sprite& icon, std::string_view text);

}  // namespace dw

#pragma once

#include <functional>
#include <string>

#include "data/text_code.h"
#include "platform/advertising.h"

namespace dw {

class Button;
class Node;

// The game's own advertisements: what they look like, and nothing of when they are shown.
namespace HouseAds {

inline constexpr int posterCount = 3;
inline constexpr char gameName[] = "Drizzlewick";

// In the player's language.
std::string Text(const Node& node, TextCode code);

void AddTopBanner(Node& parent);
void AddRectangle(Node& parent);
NativeAd Native(const Node& node);

// The night sky, the "Ad" tag and the close button of a full-screen advertisement.
Button& AddFullScreenFrame(Node& parent, std::function<void()> onClose);
void AddPoster(Node& parent, int index);

}  // namespace HouseAds

}  // namespace dw

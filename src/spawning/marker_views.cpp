/*
 * Draws the markers that pieces wear and moves them between a home node and the piece. Riding
 * parents the marker to the piece and shows it; freeing hides it and takes it home. The active
 * flag thus doubles as the sign that a marker is in use.
 */
#include "spawning/marker_views.h"

#include <algorithm>

#include "board/draw_order.h"
#include "sprites/markers.h"

namespace dw {
namespace {

// The digits are drawn for a marker whose two digits stand this far from its middle.
constexpr float nativeDigitX = 0.08f;

}  // namespace

Marker::Marker(Node& home) : Node(home), home(home) {
  sortOrder = DrawOrder::marker;
  SetActive(false);
}

void Marker::Ride(Node& piece) {
  SetParent(piece);
  SetActive(true);
}

void Marker::Free() {
  SetActive(false);
  SetParent(home);
}

NumberMarker::NumberMarker(Node& home, Layout layout)
    : Marker(home),
      layout(layout),
      plate(AddAt<Image>({0, layout.y}, layout.plate)),
      tens(AddAt<Image>({-layout.digitX, layout.y})),
      ones(Add<Image>()) {
  // A digitX of 0.1 gives a scale of 0.1 / 0.08 = 1.25, so the digits grow with their distance.
  tens.scale = ones.scale = Uniform(layout.digitX / nativeDigitX);
}

void NumberMarker::SetNumber(int number) {
  const bool hasTens = number >= 10;
  tens.SetActive(hasTens);
  // The clamps keep both sprite indices within 0 to 9: 37 shows 3 and 7, 100 shows 90, and -2
  // shows a single 0.
  tens.SetSprite(ResourceManager::countSprites[std::clamp(number / 10, 0, 9)]);
  ones.SetSprite(ResourceManager::countSprites[std::max(number % 10, 0)]);
  // A lone digit moves to the middle, since the tens digit is hidden.
  ones.position = {hasTens ? layout.digitX : 0, layout.y};
}

LockMarker::LockMarker(Node& home) : Marker(home) {
  Add<Image>(ResourceManager::reaperMarkerSprite);
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    locks[color] = &Add<Image>(ResourceManager::reaperLockSprites[color]);
  }
}

}  // namespace dw

#include "spawning/marker_views.h"

#include <algorithm>

#include "board/draw_order.h"
#include "sprites/markers.h"

namespace dw {
namespace {

// The digits are drawn for a marker whose two digits stand this far from its middle.
constexpr float nativeDigitX = 0.08f;

// The locks hang in an arc over the reaper's hood.
constexpr float lockRadius = 0.36f;
constexpr float lockSpacing = 42;  // degrees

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
      plate(AddAt<Image>({0, layout.y})),
      tens(AddAt<Image>({-layout.digitX, layout.y})),
      ones(Add<Image>()) {
  plate.scale = tens.scale = ones.scale = Uniform(layout.digitX / nativeDigitX);
}

void NumberMarker::SetNumber(int number) {
  const bool hasTens = number >= 10;
  plate.SetSprite(ResourceManager::countPlateSprites[hasTens]);
  tens.SetActive(hasTens);
  tens.SetSprite(ResourceManager::countSprites[std::clamp(number / 10, 0, 9)]);
  ones.SetSprite(ResourceManager::countSprites[std::max(number % 10, 0)]);
  ones.position = {hasTens ? layout.digitX : 0, layout.y};
}

LockMarker::LockMarker(Node& home) : Marker(home) {
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    locks[color] = &Add<Image>(ResourceManager::colorLockSprites[color]);
  }
}

void LockMarker::SetLocks(const PerColor<bool>& isMarked) {
  float angle = 90 + lockSpacing * static_cast<float>(std::ranges::count(isMarked, true) - 1) / 2;
  for (int color = 0; color < DataMaster::colorCount; ++color) {
    locks[color]->SetActive(isMarked[color]);
    if (!isMarked[color]) continue;
    locks[color]->position = Direction(angle) * lockRadius;
    angle -= lockSpacing;
  }
}

}  // namespace dw

/*
 * Shows a number with up to three digit pictures, switching off those it does not need and
 * centring the rest.
 */
#include "widgets/digits.h"

#include <algorithm>
#include <string>

#include "sprites/icons.h"

namespace dw {
namespace {

constexpr int largestNumber = 999;
constexpr float digitPitch = 43;

}  // namespace

Digits::Digits(Node& parent) : Node(parent), images{&Add<Image>(), &Add<Image>(), &Add<Image>()} {}

void Digits::SetNumber(int value) {
  // The clamp guarantees one to three characters and no minus sign, which the digit lookup relies
  // on.
  number = std::clamp(value, 0, largestNumber);
  const std::string text = std::to_string(number);
  // For 42 the middle is 0.5, so the digits stand at -21.5 and 21.5.
  const float middle = static_cast<float>(text.size() - 1) / 2;
  for (std::size_t place = 0; place < images.size(); ++place) {
    Image& image = *images[place];
    image.SetActive(place < text.size());
    if (place >= text.size()) continue;
    image.SetSprite(ResourceManager::comboCountSprites[text[place] - '0']);
    image.position.x = (static_cast<float>(place) - middle) * digitPitch;
  }
}

}  // namespace dw

/*
 * Turns a count and its maximum into a bar fill, a text and a glow. SetOverLinkGauge stores the
 * maximum and DrawCount works from the stored value, so ResetOverLinkGauge empties the bar but
 * keeps the maximum. The gauge starts hidden and has to be activated before a count is set, or
 * both numbers are dropped.
 */
#include "hud/link_gauge.h"

#include <fmt/core.h>

#include <algorithm>

#include "sprites/frames.h"
#include "sprites/goal_icons.h"
#include "widgets/lights.h"
#include "widgets/panels.h"

namespace dw {
namespace {

constexpr Vec2 trackSize{210, 40};
constexpr Vec2 fillSize{178, 28};
constexpr float fillX = 10;
constexpr Vec2 iconPlace{-106, 0};
constexpr float iconSide = 68;

}  // namespace

LinkGauge::LinkGauge(Node& parent)
    : Node(parent),
      objOverLinkEffect(Add()),
      track(Add<Image>(ResourceManager::barTrackSprite, trackSize)),
      imageOverGoalGauge(AddAt<Image>({fillX, 0}, ResourceManager::barFillSprite, fillSize)),
      imageOverGaugeIcon(AddAt<Image>(iconPlace)),
      textOverLinkGauge(AddLabel(*this, {fillX, 0}, trackSize, Styles::Outlined(26))) {
  AddGlow(objOverLinkEffect, {-10, 0}, 150).scale.x = 2.7f;
  AddTwinkles(objOverLinkEffect, {}, {280, 90}, 8);
  SetActive(false);
}

void LinkGauge::SetOverLinkGauge(int count, int countMax) {
  if (!IsActive()) return;
  uiOverCountMax = countMax;
  DrawCount(count);
}

void LinkGauge::SetOverLinkGaugeIcon(const Sprite& sprite) {
  SetIcon(imageOverGaugeIcon, sprite, iconSide);
}

void LinkGauge::SetOverLinkGaugeIconRank() {
  SetOverLinkGaugeIcon(ResourceManager::overIconSprite);
}

void LinkGauge::DrawCount(int count) {
  // A maximum of 0, as Init leaves it, gives a fill of 0 instead of a division by zero. A count of
  // 9 with a maximum of 7 gives about 1.29: the bar stops at 1, the glow is on and the text still
  // reads "9 / 7".
  const float fill =
      uiOverCountMax > 0 ? static_cast<float>(count) / static_cast<float>(uiOverCountMax) : 0;
  imageOverGoalGauge.fillAmount = std::min(fill, 1.0f);
  objOverLinkEffect.SetActive(fill >= 1);
  textOverLinkGauge.SetText(fmt::format("{} / {}", count, uiOverCountMax));
}

}  // namespace dw

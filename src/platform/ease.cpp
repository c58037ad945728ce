#include "platform/ease.h"

#include <cmath>
#include <numbers>

namespace dw {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float InBack(float t) {
  constexpr float overshoot = 1.7f;  // About a tenth of the way.
  return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and two rebounds, each lower than the one before.
float OutBounce(float t) {
  return 1 - std::abs(std::cos(2.5f * pi * t * t)) * (1 - t * t) * (1 - t);
}

float OutElastic(float t) { return 1 - std::cos(6.5f * pi * t) * std::exp2(-8 * t); }

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return 1 - InBack(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutElastic: return OutElastic(t);
  }
  return t;
}

}  // namespace dw

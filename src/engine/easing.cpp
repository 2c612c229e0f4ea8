/*
 * Turns a share of time into a share of the way, with one formula for each curve. Both ends are
 * settled before a curve is chosen, since InExponential would otherwise start at exp2(-10), about
 * 0.001, instead of 0.
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Goes backwards first: at 0.4 the result is about -0.1.
float inBack(float t) {
  // Overshoots by a tenth of the way.
  constexpr float kOvershoot = 1.70158F;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float inElastic(float t) {
  constexpr float kPeriod = 0.3F;
  return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// One fall and three bounces, each a quarter as high as the one before.
float outBounce(float t) {
  // The arcs are 1, 1, 0.5 and 0.25 wide in x and meet at height 1: at x = 2 the second gives 1 -
  // 0.25 + 0.25.
  const float x = t * 2.75F;
  const auto arc = [x](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + (x - middle) * (x - middle);
  };
  if (x < 1) return arc(0, 1);
  if (x < 2) return arc(1.5F, 0.5F);
  if (x < 2.5F) return arc(2.25F, 0.25F);
  return arc(2.625F, 0.125F);
}

}  // namespace

float eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InExponential: return std::exp2(-10 * rest);
    case Ease::OutCircular: return std::sqrt(1 - rest * rest);
    case Ease::InBack: return inBack(t);
    case Ease::OutBack: return 1 - inBack(rest);
    case Ease::InElastic: return inElastic(t);
    case Ease::OutBounce: return outBounce(t);
  }
  return t;
}

}  // namespace engine

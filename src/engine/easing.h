#pragma once

namespace engine {

enum class Ease {
  Linear,
  OutQuad,
  InOutQuad,
  OutSine,
  InExponential,
  OutCircular,
  InBack,
  OutBack,
  InElastic,
  OutBounce,
};

// Maps `t`, a share of the time, to a share of the way: exactly 0 at 0 and exactly 1 at 1.
float eased(Ease ease, float t);

}  // namespace engine

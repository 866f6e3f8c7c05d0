#pragma once

namespace velkaro {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,
  OutBack,
  InOutBack,
  OutBounce,
  OutElastic,
  /// Flickers between the two ends on the way.
  Flash,
  /// Holds the start until the very end.
  Step,
};

/// How far the Back eases swing past their ends: about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace velkaro

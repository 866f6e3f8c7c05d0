#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace velkaro {

/// A progress bar: stretches `fill` over the part of its parent that the value says, from the left or the bottom.
class Slider : public Component {
 public:
  Ref<RectTransform> fill;
  /// Rides on the end of the fill, if there is one.
  Ref<RectTransform> handle;
  bool vertical = false;

  float Value() const { return value; }
  /// Kept between 0 and 1.
  void SetValue(float share);
  /// Takes over from an earlier tween of the value.
  Tween TweenTo(float share, float seconds);

 private:
  void Awake() override { SetValue(value); }

  float value = 0;
  Tween motion;
};

}  // namespace velkaro

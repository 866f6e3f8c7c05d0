/*
 * Turns a share into anchors, so that layout does the stretching and placing; tweens pass through
 * the same setter.
 */
#include "engine/ui/Slider.h"

namespace velkaro {

void Slider::SetValue(float share) {
  // Clamping alone may let NaN through to the anchors.
  value = std::isnan(share) ? 0 : Clamp01(share);
  if (fill) {
    fill->SetAnchors(anchor::kBottomLeft, vertical ? Vec2{1, value} : Vec2{value, 1});
    fill->SetPivot(anchor::kBottomLeft);
    fill->node.SetActive(value > 0);
  }
  if (handle) {
    const Vec2 point = vertical ? Vec2{0.5f, value} : Vec2{value, 0.5f};
    handle->SetAnchors(point, point);
  }
}

Tween Slider::TweenTo(float share, float seconds) {
  // Otherwise two tweens would write the value in turn.
  motion.Kill();
  motion = tween::Property(
      *this, [this] { return value; }, [this](TweenValue now) { SetValue(now.AsFloat()); }, share, seconds);
  return motion;
}

}  // namespace velkaro

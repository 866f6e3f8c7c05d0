/*
 * Poses a highlight from a looping clock: a sweep for `duration` seconds, then a wait for
 * `interval`. `Shine` builds the clipped stack that the sweep measures as its parent.
 */
#include "game/widgets/ShineEffect.h"

#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void ShineEffect::Animate() {
  // Wrapping keeps the remainder, so the rhythm does not drift: with 0.8 and 2.2, a clock reaching
  // 3.01 restarts at 0.01.
  elapsed = std::fmod(elapsed + Time::Delta(), duration + interval);
  // The sweep ends with half of the highlight still inside, and it waits out of sight.
  const float end = node.Parent()->Get<RectTransform>().Size().x + node.Get<RectTransform>().Size().x / 2;
  // With a parent 300 wide and a highlight of 80, the sweep runs from 0 to 340, then snaps back to
  // 0 for the wait.
  node.SetLocalX(elapsed < duration ? end * Evaluate(Ease::InOutSine, elapsed / duration) : 0);
}

ui::Element theme::Shine() {
  // Its right edge is pinned to the parent's left edge, so at x 0 it lies wholly outside the clip.
  const Element highlight = ui::Image("UI/Shine")
                                .Stretched()
                                .Width(80)
                                .Anchor(anchor::kLeft, anchor::kRight)
                                .FillHeight()
                                .Alpha(0.35f)
                                .With<ShineEffect>(0.8f, 2.2f);
  return ui::Stack(highlight).Name("Shine").Fill({10, 6, 10, 14}).Clipped();
}

}  // namespace velkaro

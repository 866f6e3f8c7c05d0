#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Sweeps its node, a highlight that starts left of its clipping parent, across that parent for ever: `theme::Shine`.
/// An idle flourish, so it is posed each frame rather than tweened.
class ShineEffect : public Component {
 public:
  explicit ShineEffect(float duration = 1, float interval = 0) : duration(duration), interval(interval) {}

  /// In game time.
  float duration;
  float interval;

 private:
  void Animate() override;

  float elapsed = 0;
};

}  // namespace velkaro

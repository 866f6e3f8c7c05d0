#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Sweeps its node, a highlight that starts left of its clipping parent, across that parent for ever: `theme::Shine`.
class ShineEffect : public Component {
 public:
  explicit ShineEffect(float duration = 1, float interval = 0) : duration(duration), interval(interval) {}

  /// In game time.
  float duration;
  float interval;

  Task<> StartShine();

 private:
  void Start() override { StartShine(); }
};

}  // namespace velkaro

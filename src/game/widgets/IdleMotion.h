#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Keeps its node in a gentle endless motion, on real time. It owns the property that it moves.
class IdleMotion : public Component {
 public:
  enum class Kind { Bob, Pulse, Sway, Spin };

  /// `amount` is in pixels, a share of the size or degrees.
  IdleMotion(Kind kind, float amount, float period) : kind(kind), amount(amount), period(period) {}

 private:
  void Animate() override;

  Kind kind;
  float amount;
  float period;
  float phase = 0;
};

}  // namespace velkaro

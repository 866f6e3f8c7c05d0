/*
 * Turns real time into a phase that wraps at 1 after each period, and writes one node property
 * from it.
 */
#include "game/widgets/IdleMotion.h"

namespace velkaro {

void IdleMotion::Animate() {
  phase = std::fmod(phase + Time::RealDelta() / period, 1.0f);
  const float wave = std::sin(2 * kPi * phase);
  switch (kind) {
    case Kind::Bob:
      return node.SetLocalY(amount * wave);
    case Kind::Pulse:
      // The wave is shifted to between 0 and 1, so an amount of 0.1 swings the scale between 1 and
      // 1.1.
      return node.SetScale(1 + amount * (wave + 1) / 2);
    case Kind::Sway:
      return node.SetLocalRotation(amount * wave);
    case Kind::Spin:
      return node.SetLocalRotation(-amount * phase);
  }
}

}  // namespace velkaro

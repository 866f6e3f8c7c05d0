#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// Switches presses off for a node and everything below it.
class InputGate : public Component {
 public:
  enum class Mode {
    Open,
    /// Presses that land on its buttons are swallowed.
    Block,
    /// Presses go on to what lies behind, as if it were not there.
    PassThrough,
  };

  explicit InputGate(Mode mode = Mode::Open) : mode(mode) {}

  Mode mode;

  /// Blocks for a moment of real time. Being a deadline, it cannot be left switched on.
  void BlockFor(float seconds) { blockedUntil = std::max(blockedUntil, Time::RealNow() + seconds); }
  bool IsBlocking() const { return mode == Mode::Block || Time::RealNow() < blockedUntil; }

 private:
  double blockedUntil = 0;
};

}  // namespace velkaro

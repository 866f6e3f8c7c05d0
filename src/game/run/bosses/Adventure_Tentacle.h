#pragma once

#include "engine/scene/Node.h"

namespace velkaro {

/// One of the kraken's sweeping arms. Placed at the right wall (or mirrored, at the left) and switched on, it peeps
/// out, lashes across the shaft and switches itself off.
class Adventure_Tentacle final : public Component {
 public:
  /// How far above and below itself it hurts.
  static constexpr float kReach = 2.5f;

  void Attack();
  void AnimDone() { node.SetActive(false); }
};

/// Marks the arms that hold the board during a grab. They are only for show.
class Adventure_Tentacle_Skill final : public Component {};

}  // namespace velkaro

#pragma once

#include "engine/tween/Tween.h"

namespace velkaro {

class SpriteRenderer;

/// The red lane that warns where a boss is about to strike. It runs along its node's up.
class BossAttackRange final : public Component {
 public:
  explicit BossAttackRange(SpriteRenderer& lane);

  /// Appears at `position` and grows steadily to `length`; a negative one reaches the other way.
  Tween Grow(Vec2 position, float width, float length, float seconds);
  void Hide() { node.SetActive(false); }

  /// The sprite is one tile of the lane, and its pivot is where the lane grows from.
  Ref<SpriteRenderer> lane;

 private:
  Tween growth;
};

}  // namespace velkaro

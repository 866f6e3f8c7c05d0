#pragma once

#include "engine/render/Graphic.h"

namespace velkaro {

/// Dims the screen in `color` except for a rounded hole over `target`; its rectangle lets taps through only there.
/// Once the target is gone or hidden it lets every tap through, so that it can never trap the player.
class Spotlight : public Graphic {
 public:
  Spotlight();

  Ref<Node> target;
  /// The width of the hole's soft edge, as a share of the screen's height.
  float smoothness = 0.012f;

  void Draw(Painter& painter) override;

 private:
  bool HasTarget() const { return target && target->IsActive(); }
  /// In canvas space.
  Rect TargetBounds() const;
};

}  // namespace velkaro

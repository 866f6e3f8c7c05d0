#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace velkaro {

/// A small planet that circles the Equipment tab's big one on a tilted orbit. The half nearer the viewer is drawn over
/// the far half, and a little larger.
class Electron final : public Component {
 public:
  float majorAxis = 250;
  float minorAxis = 125;
  float orbitDuration = 5;
  /// About the horizontal axis: 0 is seen from above, 90 edge on.
  float tiltAngle = 30;
  int totalElectrons = 1;
  int electronIndex = 0;

  /// Planet `index` of the current chapter loop, one of `total` spread evenly around the orbit.
  void Initialize(int index, int total);
  /// Degrees around the orbit at which it set out.
  float StartAngle() const { return 360.0f / static_cast<float>(totalElectrons) * static_cast<float>(electronIndex); }

 private:
  void Place(float degrees);
  void ReorderSiblings();

  Ref<Image> image = node.Get<Image>();
  Tween orbit;
  /// Towards the viewer is negative, as seen from the tilted orbit.
  float depth = 0;
};

}  // namespace velkaro

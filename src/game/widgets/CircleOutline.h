#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace velkaro {

/// Outlines the image or the text of its node's first child, with copies in `color` shifted around circles behind it:
///   ui::Stack(ui::Image("Gear/Saw")).With<CircleOutline>(theme::kInk, Vec2{4, 4})
/// The colour multiplies an image's own, so it should be dark. A label's ordinary outline is its style's, and cheaper.
class CircleOutline : public Graphic {
 public:
  CircleOutline(Color effectColor, Vec2 effectDistance) : effectDistance(effectDistance) { color = effectColor; }

  /// The radii of the outermost circle.
  Vec2 effectDistance;
  bool useForImages = true;
  int imageMaxCircles = 1;
  int imageMaxSamples = 4;

  void SetCircleCount(int count) { circleCount = std::max(count, 1); }
  /// The samples of the innermost circle, and how many each further one adds.
  void SetFirstSample(int count) { firstSample = std::max(count, 2); }
  void SetSampleIncrement(int count) { sampleIncrement = std::max(count, 1); }

  /// Where the copies go, from the innermost circle out.
  std::vector<Vec2> TextOffsets() const;
  std::vector<Vec2> ImageOffsets() const;

  void Draw(Painter& painter) override;

 private:
  Vec2 OffsetAt(float degrees, float share) const;

  int circleCount = 2;
  int firstSample = 4;
  int sampleIncrement = 2;
};

}  // namespace velkaro

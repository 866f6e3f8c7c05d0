#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace velkaro {

/// Fills a rectangle with one colour, or with several spaced evenly from its top to its bottom: skies and washes.
class GradientRenderer : public Graphic {
 public:
  explicit GradientRenderer(std::vector<Color> colors, Rect area = {}) : colors(std::move(colors)), area(area) {}

  std::vector<Color> colors;
  /// In the node's own space. While it is empty, the whole view is filled.
  Rect area;

  void Draw(Painter& painter) override;
};

}  // namespace velkaro

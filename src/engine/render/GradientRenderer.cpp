/*
 * Paints one flat rectangle or a stack of bands, each blending two neighbouring colours; without
 * colours it draws nothing.
 */
#include "engine/render/GradientRenderer.h"

#include "engine/render/Painter.h"

namespace velkaro {

void GradientRenderer::Draw(Painter& painter) {
  const Rect whole = area.IsEmpty() ? painter.View() : area;
  if (colors.size() == 1) painter.DrawRect(whole, colors.front() * color);
  const float bands = colors.size() - 1.0f;
  for (size_t i = 1; i < colors.size(); ++i) {
    // Three colours make two bands: the first covers heights 0.5 to 1, the second 0 to 0.5.
    const Rect band{whole.At({0, 1 - i / bands}), whole.At({1, 1 - (i - 1) / bands})};
    painter.DrawGradient(band, colors[i - 1] * color, colors[i] * color);
  }
}

}  // namespace velkaro

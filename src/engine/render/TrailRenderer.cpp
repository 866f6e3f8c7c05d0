/*
 * Records where the node was drawn as ageing marks, then joins them into a strip in world space.
 * FinalUpdate ages and drops marks before it adds the current position.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "engine/render/Painter.h"

namespace velkaro {

void TrailRenderer::FinalUpdate() {
  const float seconds = Time::Delta(def.base);
  for (Mark& mark : marks) mark.age += seconds;
  while (!marks.empty() && marks.front().age > def.seconds) marks.pop_front();

  const Vec2 position = node.DrawnWorld().origin;
  if (marks.empty() || marks.back().position != position) marks.push_back({position});
}

void TrailRenderer::Draw(Painter& painter) {
  std::vector<Painter::StripPoint> strip;
  strip.reserve(marks.size());
  for (const Mark& mark : marks) {
    // With the defaults, a mark aged 0.125 of 0.25 seconds is halfway: 8 reference pixels wide.
    const float faded = InverseLerp(0, def.seconds, mark.age);
    strip.push_back({mark.position, Lerp(def.width, def.endWidth, faded) * painter.PixelSize(),
                     Lerp(def.color, def.endColor, faded) * color});
  }
  painter.UseWorldSpace();
  painter.DrawStrip(strip, def.sprite, def.additive);
}

}  // namespace velkaro

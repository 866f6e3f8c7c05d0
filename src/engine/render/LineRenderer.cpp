/*
 * Draws a list of points as one continuous strip, or as a separate tiled sprite for each leg.
 * Fewer than two points draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"

namespace velkaro {

void LineRenderer::Draw(Painter& painter) {
  if (tiled && sprite) return DrawTiled(painter);
  if (worldSpace) painter.UseWorldSpace();
  std::vector<Painter::StripPoint> strip;
  for (Vec2 point : points) strip.push_back({point, width, color});
  painter.DrawStrip(strip, sprite, additive);
}

void LineRenderer::DrawTiled(Painter& painter) const {
  // Read before the loop, which changes the painter's space for each leg.
  const Affine space = worldSpace ? Affine{} : painter.NodeToWorld();
  // The detail scale makes the sprite's height span the line's width: 16 pixels of 0.01 units
  // under a width of 0.32 give 2.
  const SpriteStyle style{.mode = DrawMode::Tiled,
                          .additive = additive,
                          .detailScale = width / (sprite.Size().y * painter.PixelSize()),
                          .scroll = {scroll, 0}};
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 leg = points[i] - points[i - 1];
    // Puts the origin at the leg's start with x along it, so the tiling starts anew at each
    // corner.
    painter.UseWorldSpace(space * Affine::From(points[i - 1], leg.Angle(), {1, 1}));
    painter.DrawSprite(sprite, {{0, -width / 2}, {leg.Length(), width / 2}}, color, style);
  }
}

}  // namespace velkaro

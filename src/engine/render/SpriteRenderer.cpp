/*
 * Places a sprite's rectangle so that its pivot falls on the node. Draw and Bounds share
 * LocalRect.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"

namespace velkaro {

Vec2 SpriteRenderer::Size() const { return size ? *size : sprite.Size() * PixelSize(); }

Rect SpriteRenderer::Bounds() const { return node.World().Bounds(LocalRect(PixelSize())); }

void SpriteRenderer::Draw(Painter& painter) {
  painter.DrawSprite(sprite, LocalRect(painter.PixelSize()), color, style);
}

float SpriteRenderer::PixelSize() const { return node.FindInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit; }

Rect SpriteRenderer::LocalRect(float pixelSize) const {
  const Vec2 extent = size.value_or(sprite.Size() * pixelSize);
  const Vec2 pivot = sprite.Pivot();
  // With a width of 100 and a pivot at 0.25, x runs from -25 to 75, or from -75 to 25 when
  // flipped.
  const Vec2 corner = -extent * Vec2{style.flipX ? 1 - pivot.x : pivot.x, style.flipY ? 1 - pivot.y : pivot.y};
  return {corner, corner + extent};
}

}  // namespace velkaro

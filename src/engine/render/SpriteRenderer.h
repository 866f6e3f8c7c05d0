#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Art.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteStyle.h"

namespace velkaro {

/// Draws a sprite with its pivot on the node, in the world or under a canvas. Flips mirror it about the pivot.
///   node.Add<SpriteRenderer>("Fx/Glow", 5).style.additive = true;
class SpriteRenderer : public Graphic {
 public:
  explicit SpriteRenderer(Sprite sprite = {}, int sortingOrder = 0) : sprite(sprite) { order = sortingOrder; }
  explicit SpriteRenderer(std::string_view artPath, int sortingOrder = 0)
      : SpriteRenderer(Art(artPath), sortingOrder) {}

  Sprite sprite;
  SpriteStyle style;

  /// In the node's units: the sprite's own size until one is set. A negative side reaches the other way.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  void UseNativeSize() { size.reset(); }
  /// The upright rectangle around it, in the world or on the canvas.
  Rect Bounds() const;

  void Draw(Painter& painter) override;

 private:
  float PixelSize() const;
  Rect LocalRect(float pixelSize) const;

  std::optional<Vec2> size;
};

}  // namespace velkaro

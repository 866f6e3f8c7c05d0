#pragma once

#include <optional>

#include "engine/assets/Art.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteStyle.h"

namespace velkaro {

/// Covers its node's rectangle with a sprite or a colour. Taps pass through it.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}) : sprite(sprite) {}

  Sprite sprite;
  /// Slicing, tiling, flips and partial fills.
  SpriteStyle style;
  /// Fits a sprite that is neither sliced nor tiled into the rectangle, where it would otherwise be stretched.
  bool keepAspect = true;
  /// Shows `color` while there is no sprite, running into `bottomColor` if that is set.
  bool solid = false;
  std::optional<Color> bottomColor;

  /// The size that it asks of layout: the sprite's own, scaled to the side of `given` that is not `kAuto`.
  Vec2 NaturalSize(Vec2 given) const;
  /// The part of the node's rectangle that is covered.
  Rect DrawnRect() const;

  void Draw(Painter& painter) override;

 private:
  bool IsStretchable() const;
};

}  // namespace velkaro

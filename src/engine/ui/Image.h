#pragma once

#include <optional>

#include "engine/assets/Art.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteStyle.h"

namespace velkaro {

/// A sprite of an `Image`. Giving it one of another size or slicing lays its node out again.
class ImageSprite : public Sprite {
 public:
  ImageSprite(Node& node, Sprite sprite) : Sprite(sprite), node(node) {}
  ImageSprite(const ImageSprite&) = delete;
  ImageSprite& operator=(const ImageSprite& other) { return *this = static_cast<const Sprite&>(other); }
  ImageSprite& operator=(const Sprite& other);

 private:
  Node& node;
};

/// Covers its node's rectangle with a sprite or a colour. Taps pass through it.
class Image : public Graphic {
 public:
  explicit Image(Sprite sprite = {}) : sprite(node, sprite) {}

  ImageSprite sprite;
  /// Slicing, tiling, flips and partial fills. Its mode and detail scale size a sliced or tiled picture, so whoever
  /// changes them on a laid out node marks it with `MarkLayoutDirty`.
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

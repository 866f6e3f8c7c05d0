#pragma once

#include "engine/math/Vec2.h"

namespace velkaro {

/// How a sprite covers a rectangle of another size.
enum class DrawMode {
  /// Stretches all of it.
  Simple,
  /// Keeps its `data-slice` borders, if it has any, and stretches the middle.
  Sliced,
  /// Keeps the borders and repeats the middle, from the bottom left.
  Tiled,
};

/// Which part of a sprite shows as it fills up. The radial ones start at the top.
enum class FillMode { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

struct SpriteStyle {
  DrawMode mode = DrawMode::Sliced;
  bool flipX = false;
  bool flipY = false;
  /// Adds its light to what is behind.
  bool additive = false;
  /// Scales the borders and the tiles.
  float detailScale = 1;
  /// Moves a tiled pattern right and up, in tiles.
  Vec2 scroll;
  /// From 0 to 1.
  float fill = 1;
  FillMode fillMode = FillMode::FromLeft;
};

}  // namespace velkaro

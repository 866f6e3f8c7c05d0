#pragma once

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/render/Graphic.h"

namespace velkaro {

/// A band through a list of points: plain, or a sprite with its width running along the line.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  /// Whether the points and the width are in the world (or on the canvas) instead of the node's own space.
  bool worldSpace = true;
  float width = 0.1f;
  Sprite sprite;
  bool additive = false;
  /// Repeats the sprite along each leg instead of stretching it over the line; `scroll` moves it on, in tiles.
  bool tiled = false;
  float scroll = 0;

  void Draw(Painter& painter) override;

 private:
  void DrawTiled(Painter& painter) const;
};

}  // namespace velkaro

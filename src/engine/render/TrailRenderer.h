#pragma once

#include <deque>

#include "engine/assets/Sprite.h"
#include "engine/render/Graphic.h"

namespace velkaro {

struct TrailDef {
  /// How long a point of the trail lasts.
  float seconds = 0.25f;
  /// In reference pixels, at the node and at the tail.
  float width = 16;
  float endWidth = 0;
  Color color;
  Color endColor = kClear;
  /// Stretched from the tail (its left) to the node. Without one the band is plain.
  Sprite sprite;
  bool additive = true;
  TimeBase base = TimeBase::Game;
};

/// A fading band along the path that its node has taken. It starts afresh whenever the node is activated.
class TrailRenderer : public Graphic {
 public:
  explicit TrailRenderer(TrailDef def = {}, int sortingOrder = 0) : def(def) { order = sortingOrder; }

  TrailDef def;

  /// Call after a jump that should leave no trace.
  void Clear() { marks.clear(); }

  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 position;
    float age = 0;
  };

  void OnEnable() override { Clear(); }
  void FinalUpdate() override;

  /// Oldest first.
  std::deque<Mark> marks;
};

}  // namespace velkaro

/*
 * A rectangle held as two corners, with the size, centre and set operations worked out from them
 * on each call. Nothing puts the corners in order, so a rectangle can be inverted, and IsEmpty is
 * the test for that.
 */
#pragma once

#include "engine/math/Vec2.h"

namespace velkaro {

/// An upright rectangle, from its bottom-left to its top-right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  /// The point at the given fractions of the width and the height.
  constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

  // Points on the edges count as inside, whereas Overlaps does not count rectangles that merely
  // touch.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  // Rectangles that lie apart give an inverted result: 0 to 1 with 2 to 3 becomes min 2, max 1.
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  // The margin goes on each side, so the width grows by twice as much; a negative margin shrinks.
  constexpr Rect Grown(float margin) const { return {min - Vec2::All(margin), max + Vec2::All(margin)}; }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace velkaro

#pragma once

#include "engine/math/Rect.h"

namespace velkaro {

/// A 2D transform, held as the images of the two axes and of the origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then rotates, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? kRight : Vec2::FromAngle(degrees);
    return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Point(Vec2 point) const { return origin + Direction(point); }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const {
    const Vec2 across = xAxis * rect.Width();
    const Vec2 along = yAxis * rect.Height();
    return Rect::Around(Point(rect.Center()),
                        {std::abs(across.x) + std::abs(along.x), std::abs(across.y) + std::abs(along.y)});
  }

  /// A transform with a zero scale has no inverse; undoing its move is the most that can be done.
  constexpr Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {.origin = -origin};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  /// Applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin)};
  }
  constexpr bool operator==(const Affine&) const = default;
};

}  // namespace velkaro

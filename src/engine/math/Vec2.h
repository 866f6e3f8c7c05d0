/*
 * A small value type for points and directions, with free functions for the operations that treat
 * two vectors alike. Angles go in and come out in degrees and are converted to radians only around
 * the trigonometric calls.
 */
#pragma once

#include "engine/math/Math.h"

namespace velkaro {

/// A point or a direction. Up is +y, and angles are degrees counter-clockwise from +x.
struct Vec2 {
  float x = 0;
  float y = 0;

  static constexpr Vec2 All(float value) { return {value, value}; }
  static Vec2 FromAngle(float degrees) { return {std::cos(ToRadians(degrees)), std::sin(ToRadians(degrees))}; }

  // Needs no square root, so it is the cheaper way to compare lengths.
  constexpr float LengthSquared() const { return x * x + y * y; }
  float Length() const { return std::sqrt(LengthSquared()); }
  // From -180 to 180 degrees.
  float Angle() const { return ToDegrees(std::atan2(y, x)); }

  /// The zero vector stays zero.
  Vec2 Normalized() const {
    const float length = Length();
    // A length up to the threshold counts as zero, which avoids dividing by next to nothing.
    return length > 1e-6f ? *this / length : Vec2{};
  }

  Vec2 Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    // The cosine and sine of the turn are in turn.x and turn.y: 90 degrees takes (1, 0) to (0, 1),
    // within rounding.
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
  }

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies each axis on its own, as Rect::At needs for its fractions; Dot gives the scalar
  // product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
};

inline constexpr Vec2 kUp{0, 1};
inline constexpr Vec2 kDown{0, -1};
inline constexpr Vec2 kLeft{-1, 0};
inline constexpr Vec2 kRight{1, 0};

constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// `direction` after a bounce off a surface with the unit `normal`.
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) { return direction - normal * (2 * Dot(direction, normal)); }

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = Distance(from, to);
  // From (0, 0) to (3, 4) with a step of 1, the factor is 1 / 5 and the result (0.6, 0.8). Within
  // one step it returns the target itself, so the move ends exactly there.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

}  // namespace velkaro

#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkaro {

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Blends numbers, vectors or colours. `t` is not clamped, so eases may overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// Where `value` lies between the two ends, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
  return from + std::clamp(to - from, -maxStep, maxStep);
}

/// The shortest turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// One step of a critically damped spring that closes most of the gap in `smoothTime`.
/// The caller keeps `velocity` between steps.
template <class T>
T SmoothDamp(const T& from, const T& to, T& velocity, float smoothTime, float seconds) {
  const float omega = 2 / std::max(smoothTime, 1e-4f);
  const float decay = std::exp(-omega * seconds);
  const T gap = from - to;
  const T push = (velocity + gap * omega) * seconds;
  velocity = (velocity - push * omega) * decay;
  return to + (gap + push) * decay;
}

}  // namespace velkaro

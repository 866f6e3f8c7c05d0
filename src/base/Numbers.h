#pragma once

#include <concepts>
#include <limits>

namespace velkaro {

/// Drops the fraction like a cast, but stops at the type's limits where a cast is undefined. NaN gives 0.
template <std::integral To>
constexpr To SaturateCast(double value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

}  // namespace velkaro

#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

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

/// The sum, held at the type's limits where it would overflow.
template <std::integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace velkaro

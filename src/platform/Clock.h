#pragma once

#include "base/DateTime.h"

namespace velkaro {

/// The device's clocks.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The wall clock, which the player can set at will.
  virtual DateTime UtcNow() const = 0;
  /// How far the device's zone is ahead of UTC at that moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
  /// Time since the application started. It never goes back, and counts on while the device sleeps.
  virtual TimeSpan Elapsed() const = 0;

  DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
};

}  // namespace velkaro

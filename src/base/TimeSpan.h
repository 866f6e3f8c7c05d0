/*
 * Holds a signed duration as one 64-bit tick count, on which comparison and arithmetic work
 * directly. Counts of larger units enter through Of, which scales a double and rounds it to a
 * tick, and they come back either as truncated whole parts or as fractional totals.
 */
#pragma once

#include <compare>
#include <cstdint>

#include "base/Numbers.h"

namespace velkaro {

/// A signed length of time in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  // From here on the values pass 32 bits: an hour is 36,000,000,000 ticks.
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  static constexpr TimeSpan FromMilliseconds(double count) { return Of(count, kTicksPerMillisecond); }
  static constexpr TimeSpan FromSeconds(double count) { return Of(count, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double count) { return Of(count, kTicksPerMinute); }
  static constexpr TimeSpan FromHours(double count) { return Of(count, kTicksPerHour); }
  static constexpr TimeSpan FromDays(double count) { return Of(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks; }

  // The parts of "d hh:mm:ss", each with the sign of the whole.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  // Integer division truncates toward zero and the remainder keeps the sign, so minus 90 minutes
  // gives Hours() -1 and Minutes() -30.
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  // The cast comes before the division and so keeps the fraction: 36 hours give 1.5 where Days()
  // gives 1. Beyond 2^53 ticks, about 28 years, a double no longer tells every tick apart.
  constexpr double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
  // Plain int64_t arithmetic that does not saturate, so the result must fit.
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  // Private and explicit, so that a bare number cannot become a TimeSpan without naming its unit.
  constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

  static constexpr TimeSpan Of(double count, int64_t unit) {
    // The half takes the sign of count to make up for a cast that drops the fraction: 2.6 ticks
    // become 3.1, and -2.6 become -3.1.
    return TimeSpan(SaturateCast<int64_t>(count * static_cast<double>(unit) + (count < 0 ? -0.5 : 0.5)));
  }

  int64_t ticks = 0;
};

}  // namespace velkaro

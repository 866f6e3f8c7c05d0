#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

namespace velkaro {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day without a zone, in the years 1 to 9999. The default is MinValue.
/// Arithmetic stops at MinValue and MaxValue, which serve as "never" and "not yet".
class DateTime {
 public:
  constexpr DateTime() = default;
  /// Throws std::out_of_range for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return FromTicks(kMaxTicks); }
  /// Ticks of 100 ns since MinValue.
  static constexpr DateTime FromTicks(int64_t ticks) {
    DateTime time;
    time.ticks = ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks;
    return time;
  }
  static DateTime UnixEpoch() { return {1970, 1, 1}; }

  /// Patterns are made of yyyy, MM, dd, HH, mm, ss, MMM (Jan) and ddd (Mon); the rest, and 'quoted' text, is literal.
  std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;
  /// Strict: the whole text must match, and a weekday must be the date's.
  static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern = "yyyy-MM-dd HH:mm:ss");
  static constexpr std::string_view kHttpPattern = "ddd, dd MMM yyyy HH:mm:ss 'GMT'";

  constexpr int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  Weekday DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::kTicksPerDay); }

  [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
  [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
  /// A day that the new month lacks becomes its last.
  [[nodiscard]] DateTime AddMonths(int count) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  static constexpr int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

  int64_t ticks = 0;
};

}  // namespace velkaro

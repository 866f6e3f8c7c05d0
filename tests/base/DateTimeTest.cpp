/*
 * Pins DateTime to the Gregorian calendar, to its first and last moments, and to one strict text
 * pattern. Results are mostly compared as formatted text, which shows date and time together.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(DateTime, FollowsTheCalendar) {
  // Ticks are 100 ns long and start at 0001-01-01: 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), Weekday::Monday);
  // February has no 31st, so the day is cut to the 29th, 2024 being a leap year.
  EXPECT_EQ(DateTime(2024, 1, 31, 9).AddMonths(1).Format(), "2024-02-29 09:00:00");
  EXPECT_EQ(DateTime(2026, 1, 15).AddMonths(-1).Format(), "2025-12-15 00:00:00");
  EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtItsEnds) {
  EXPECT_EQ(DateTime::MaxValue().AddDays(1e300).Format(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime::MinValue().AddHours(-9).Format(), "0001-01-01 00:00:00");
  // Almost 8,000 years are about 4.2e9 minutes, too many for a 32-bit int.
  EXPECT_LT((DateTime(2026, 1, 5) - DateTime::MaxValue()).TotalMinutes(), -4e9);
}

TEST(DateTime, ParsesStrictly) {
  EXPECT_EQ(DateTime::Parse("Fri, 18 Dec 2026 08:23:10 GMT", DateTime::kHttpPattern),
            DateTime(2026, 12, 18, 8, 23, 10));
  // A weekday that contradicts the date is refused, as is hour 24.
  for (const char* text : {"", "Sat, 18 Dec 2026 08:23:10 GMT", "Fri, 18 Dec 2026 08:23:10 +0000",
                           "Fri, 18 Dez 2026 08:23:10 GMT", "Fri, 18 Dec 2026 24:00:00 GMT", "Fri, 18 Dec 2026"}) {
    EXPECT_FALSE(DateTime::Parse(text, DateTime::kHttpPattern)) << text;
  }
}

}  // namespace
}  // namespace velkaro

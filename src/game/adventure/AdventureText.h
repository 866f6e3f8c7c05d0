#pragma once

#include <string>

#include "base/DateTime.h"

namespace velkaro::adventure {

/// A season's time left: days and hours while a whole day is left, then hours and minutes.
std::string LeftTimeText(TimeSpan left);

/// An exploration's time: whole minutes and seconds, "07:05", with no hours, so that two hours read "120:00". Below
/// zero it reads as zero.
std::string MinutesClock(int64_t seconds);

}  // namespace velkaro::adventure

namespace velkaro::adventure {

/// A once-a-day mark: the key with the game clock's year, month and day, such as "is_enter_adventure_2026_1_5".
std::string DayKey(std::string_view prefix);
inline constexpr const char* kEnterMark = "is_enter_adventure";

}  // namespace velkaro::adventure

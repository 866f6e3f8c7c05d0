#pragma once

#include <string>

#include "base/DateTime.h"

namespace velkaro::adventure {

/// A season's time left: days and hours while a whole day is left, then hours and minutes.
std::string LeftTimeText(TimeSpan left);

}  // namespace velkaro::adventure

namespace velkaro::adventure {

/// A once-a-day mark: the key with the game clock's year, month and day, such as "is_enter_adventure_2026_1_5".
std::string DayKey(std::string_view prefix);
inline constexpr const char* kEnterMark = "is_enter_adventure";

}  // namespace velkaro::adventure

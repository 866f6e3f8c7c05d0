#pragma once

#include <string>
#include <string_view>

#include "platform/Preferences.h"

namespace velkaro {

/// The key of a once-a-day mark: `prefix` followed by today's year, month and day, as "is_enter_skip_ads_2026_1_5".
std::string TodayKey(std::string_view prefix);

inline bool IsMarkedToday(std::string_view prefix) { return Prefs().GetInt(TodayKey(prefix)) == 1; }
inline void MarkToday(std::string_view prefix) { Prefs().SetInt(TodayKey(prefix), 1); }

/// "HH:MM:SS" of whole seconds.
std::string ClockText(int64_t seconds);

}  // namespace velkaro

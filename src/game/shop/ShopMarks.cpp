/*
 * Writes the dated keys behind the shop's once-a-day marks, and its clock texts.
 */
#include "game/shop/ShopMarks.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "game/model/player/TimeSystem.h"

namespace velkaro {

std::string TodayKey(std::string_view prefix) {
  // Read once, so that all three parts belong to one day even at midnight.
  const DateTime now = TimeSystem::GetCurTime();
  return fmt::format("{}_{}_{}_{}", prefix, now.Year(), now.Month(), now.Day());
}

std::string ClockText(int64_t seconds) { return Text::Clock(seconds, true); }

}  // namespace velkaro

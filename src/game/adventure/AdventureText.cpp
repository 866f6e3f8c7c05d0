/*
 * Turns the adventure's times into text and its calendar day into a storage key, holding no state
 * of its own.
 */
#include "game/adventure/AdventureText.h"

#include <fmt/format.h>

#include "base/Text.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Term.h"

namespace velkaro::adventure {

std::string LeftTimeText(TimeSpan left) {
  const auto hours = std::max<int64_t>(0, static_cast<int64_t>(left.TotalHours()));
  const bool days = hours >= 24;
  const auto minutes = std::max<int64_t>(0, static_cast<int64_t>(left.TotalMinutes()));
  // With 49 hours left this gives 2 and 1, days and hours; with 5 hours 7 minutes it gives 5 and
  // 7, from 307 minutes.
  const int64_t first = days ? hours / 24 : minutes / 60;
  const int64_t second = days ? hours % 24 : minutes % 60;
  const std::string term = Term(days ? "Common/Common_D_H" : "Common/Common_H_M");
  // Both slots in the term are written "{0}", so the inner call fills the first and the outer call
  // the one that remains.
  return Text::ReplaceFirst(Text::ReplaceFirst(term, "{0}", fmt::format("{:02}", first)), "{0}",
                            fmt::format("{:02}", second));
}

std::string MinutesClock(int64_t seconds) {
  const int64_t left = std::max<int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}", left / 60, left % 60);
}

}  // namespace velkaro::adventure

namespace velkaro::adventure {

std::string DayKey(std::string_view prefix) {
  const DateTime today = TimeSystem::GetCurTime();
  return fmt::format("{}_{}_{}_{}", prefix, today.Year(), today.Month(), today.Day());
}

}  // namespace velkaro::adventure

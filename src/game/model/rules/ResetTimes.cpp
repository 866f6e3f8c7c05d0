/*
 * Works out when daily, weekly and monthly limits reset, and whether something done at a recorded
 * time still counts for the current period. The weekly reset builds on the daily one.
 */
#include "game/model/rules/ResetTimes.h"

#include "game/model/player/TimeSystem.h"

namespace velkaro::Const {
namespace {

constexpr int kResetHour = 9;

}  // namespace

DateTime GetNextResetTime(DateTime date) {
  // At 08:59 the next reset is 09:00 the same day; at 09:00 it is already tomorrow's.
  return date.Date().AddDays(date.Hour() < kResetHour ? 0 : 1).AddHours(kResetHour);
}

DateTime GetNextMonday(DateTime date) {
  const DateTime nextReset = GetNextResetTime(date);
  // Sunday is 0, so a reset on Monday adds no days and one on Tuesday adds 6.
  return nextReset.AddDays((8 - static_cast<int>(nextReset.DayOfWeek())) % 7);
}

DateTime GetNextMonth(DateTime date) { return DateTime(date.Year(), date.Month(), 1, kResetHour).AddMonths(1); }

DateTime GetNextResetTime(E_ResetType resetType, DateTime date) {
  switch (resetType) {
    case E_ResetType::Daily:
      return GetNextResetTime(date);
    case E_ResetType::Weekly:
      return GetNextMonday(date);
    case E_ResetType::Monthly:
      return GetNextMonth(date);
    default:
      return TimeSystem::GetCurTime();
  }
}

DateTime GetNextResetTime(E_ResetType resetType) { return GetNextResetTime(resetType, TimeSystem::GetCurTime()); }

bool IsAlreadyDo(E_ResetType resetType, DateTime time) {
  // Other types must stop here, because GetNextResetTime answers them with the current time, which
  // the comparison below could take as done.
  if (!IsPeriodic(resetType) || time == DateTime::MinValue()) return false;
  return TimeSystem::GetCurTime() <= GetNextResetTime(resetType, time);
}

bool IsAlreadyDoToday(DateTime time) { return IsAlreadyDo(E_ResetType::Daily, time); }
bool IsAlreadyDoThisWeek(DateTime time) { return IsAlreadyDo(E_ResetType::Weekly, time); }
bool IsAlreadyDoThisMonth(DateTime time) { return IsAlreadyDo(E_ResetType::Monthly, time); }

}  // namespace velkaro::Const

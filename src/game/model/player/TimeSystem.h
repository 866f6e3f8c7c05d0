#pragma once

#include <functional>
#include <string_view>

#include "base/DateTime.h"
#include "engine/task/Task.h"

/// The game's clock, in local time. Every stamp, reset and season reads it and never the device, so that changing the
/// device's clock does not move the game's days.
namespace velkaro::TimeSystem {

/// Starts to fetch the time from the clock endpoint. The device's time serves until the answer comes, and for good if
/// none does.
void GetGoogleTime();
/// The endpoint has answered.
bool IsInit();
/// The fetch failed, so the clock is not to be trusted.
bool IsLocalTime();

DateTime GetCurTime();
void AddDay(int day);
void AddHour(int hour);

/// Reads a date, with or without a time, in any of the usual US or ISO forms. The smallest date if it cannot.
DateTime GetConvertUSTimeFromString(std::string_view strTime);
/// Reports `countTime` at once and one less each second, for as long as that is above zero. Cancel the task to stop.
Task<> CreateCountDownObservable(float countTime, std::function<void(float)> onTick);

}  // namespace velkaro::TimeSystem

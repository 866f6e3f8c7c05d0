/*
 * Keeps the game's time, turns text into dates and runs countdowns. One shared clock holds the
 * local time taken when the fetch ended, and GetCurTime adds the device's elapsed time and the
 * shift to it. Until the fetch ends, GetCurTime reads the device's local time instead, so it can
 * be called at any moment.
 */
#include "game/model/player/TimeSystem.h"

#include "base/Text.h"
#include "engine/scene/Action.h"
#include "engine/scene/Singleton.h"
#include "engine/task/Wait.h"
#include "platform/Platform.h"

namespace velkaro::TimeSystem {
namespace {

constexpr float kFetchTimeoutSeconds = 5;

std::optional<DateTime> UtcTimeOf(const HttpResponse& response) {
  const auto date = response.headers.find("date");
  if (!response.Succeeded() || date == response.headers.end()) return std::nullopt;
  return DateTime::Parse(date->second, DateTime::kHttpPattern);
}

/// "3/5/2026 9:05" becomes "03/05/2026 09:05".
std::string WithTwoDigitNumbers(std::string_view text) {
  const auto isDigit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  std::string padded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Only a digit with no digit on either side gets a zero, so "2026" and "05" stay as they are.
    if (isDigit(at) && !isDigit(at + 1) && (at == 0 || !isDigit(at - 1))) padded += '0';
    padded += text[at];
  }
  return padded;
}

/// Takes an "AM" or "PM" off the end of the text, and says whether it was "PM".
std::optional<bool> TakeIsAfternoon(std::string& text) {
  const std::string upper = Text::ToUpper(text);
  // The space is part of the mark, so three characters come off the end, and upper case lets "pm"
  // match too.
  if (!upper.ends_with(" AM") && !upper.ends_with(" PM")) return std::nullopt;
  text.resize(text.size() - 3);
  return upper.ends_with(" PM");
}

struct GameClock : Singleton<GameClock> {
  void OnAnswer(const HttpResponse& response) {
    const Clock& device = Platform::Get().GetClock();
    const std::optional<DateTime> fetched = UtcTimeOf(response);
    isFetched = fetched.has_value();
    TimeUTC = device.ToLocal(fetched.value_or(device.UtcNow()));
  }

  /// The local time from which the application's age is counted; nothing until the fetch has ended.
  std::optional<DateTime> TimeUTC;
  bool isFetched = false;
  TimeSpan shift;
};

}  // namespace

void GetGoogleTime() {
  Platform& platform = Platform::Get();
  platform.GetHttp().Get(platform.GetSettings().clockEndpoint, kFetchTimeoutSeconds,
                         Bind(GameClock::Instance(), &GameClock::OnAnswer));
}

bool IsInit() { return GameClock::Instance().isFetched; }

// True only after a failed fetch: while the answer is awaited TimeUTC is empty, and both this and
// IsInit are false.
bool IsLocalTime() { return GameClock::Instance().TimeUTC && !IsInit(); }

DateTime GetCurTime() {
  const GameClock& clock = GameClock::Instance();
  const Clock& device = Platform::Get().GetClock();
  const DateTime now = (clock.TimeUTC ? *clock.TimeUTC + device.Elapsed() : device.LocalNow()) + clock.shift;
  // Cuts the time down to a whole millisecond.
  return DateTime::FromTicks(now.Ticks() - now.Ticks() % TimeSpan::kTicksPerMillisecond);
}

// The shift is kept apart from the fetched time, so an answer that comes later does not undo it.
void AddDay(int day) { GameClock::Instance().shift += TimeSpan::FromDays(day); }

void AddHour(int hour) { GameClock::Instance().shift += TimeSpan::FromHours(hour); }

DateTime GetConvertUSTimeFromString(std::string_view strTime) {
  std::string text = WithTwoDigitNumbers(Text::Trim(strTime));
  const std::optional<bool> isAfternoon = TakeIsAfternoon(text);
  for (const std::string date : {"yyyy-MM-dd", "yyyy/MM/dd", "MM/dd/yyyy", "MMM dd, yyyy", "dd MMM yyyy"}) {
    for (const char* time : {"", " HH:mm", " HH:mm:ss", "'T'HH:mm:ss"}) {
      const std::optional<DateTime> parsed = DateTime::Parse(text, date + time);
      if (!parsed) continue;
      // Turns a 12-hour reading into a 24-hour one by adding the difference: 9 PM gives 9 + 12 - 9
      // = 12 hours more, so 21, and 12 AM gives 0 + 0 - 12, so 0.
      return isAfternoon ? parsed->AddHours(parsed->Hour() % 12 + (*isAfternoon ? 12 : 0) - parsed->Hour()) : *parsed;
    }
  }
  return DateTime::MinValue();
}

// A count of 2.5 reports 2.5, 1.5 and 0.5, and ends a second after the last; a count of zero or
// less reports nothing.
Task<> CreateCountDownObservable(float countTime, std::function<void(float)> onTick) {
  const double start = Time::Now();
  for (int tick = 0; countTime - tick > 0; ++tick) {
    onTick(countTime - tick);
    // Waits for a moment measured from the start, so a late wake-up shortens the next wait instead
    // of adding up.
    co_await Delay(static_cast<float>(start + tick + 1 - Time::Now()));
  }
}

}  // namespace velkaro::TimeSystem

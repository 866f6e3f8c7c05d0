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

bool IsLocalTime() { return GameClock::Instance().TimeUTC && !IsInit(); }

DateTime GetCurTime() {
  const GameClock& clock = GameClock::Instance();
  const Clock& device = Platform::Get().GetClock();
  const DateTime now = (clock.TimeUTC ? *clock.TimeUTC + device.Elapsed() : device.LocalNow()) + clock.shift;
  return DateTime::FromTicks(now.Ticks() - now.Ticks() % TimeSpan::kTicksPerMillisecond);
}

void AddDay(int day) { GameClock::Instance().shift += TimeSpan::FromDays(day); }

void AddHour(int hour) { GameClock::Instance().shift += TimeSpan::FromHours(hour); }

DateTime GetConvertUSTimeFromString(std::string_view strTime) {
  for (const std::string date : {"yyyy-MM-dd", "yyyy/MM/dd", "MM/dd/yyyy", "MMM dd, yyyy", "dd MMM yyyy"}) {
    for (const char* time : {"", " HH:mm", " HH:mm:ss", "'T'HH:mm:ss"}) {
      if (const auto parsed = DateTime::Parse(Text::Trim(strTime), date + time)) return *parsed;
    }
  }
  return DateTime::MinValue();
}

Task<> CreateCountDownObservable(float countTime, std::function<void(float)> onTick) {
  const double start = Time::Now();
  for (int tick = 0; countTime - tick > 0; ++tick) {
    onTick(countTime - tick);
    co_await Delay(static_cast<float>(start + tick + 1 - Time::Now()));
  }
}

}  // namespace velkaro::TimeSystem

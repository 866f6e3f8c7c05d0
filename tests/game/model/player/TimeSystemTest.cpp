/*
 * Checks that the game's clock runs on from the date a server sends, falls back on the device when
 * there is no usable answer, and decides with that whether dates in a save are repaired. FetchFrom
 * starts a new platform and engine against a local server and updates the platform until one of
 * the two clocks is settled. The countdown and the reading of dates are tested without a server.
 */
#include <chrono>
#include <fstream>

#include "game/model/player/SaveFormat.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using namespace std::chrono_literals;

// Months before the server's dates used below, so a result shows which clock it came from.
const DateTime kDeviceTime(2026, 1, 5, 12, 0, 0);

class TimeSystemTest : public ModelTest {
 protected:
  /// On a device two hours east of UTC, whose own clock stands still meanwhile.
  void FetchFrom(const LoopbackServer& server) {
    // The address has to be in the settings before the platform and engine are built again, so
    // that both start with it. The old engine goes before the platform is replaced.
    std::ofstream(folder.Path() / "settings.json") << fmt::format(R"({{"clock_endpoint": "{}"}})", server.Url());
    engine.reset();
    platform.emplace(
        TestPlatformOptions{.dataFolder = folder.Path(), .clock = kDeviceTime, .utcOffset = TimeSpan::FromHours(2)});
    engine.emplace();

    TimeSystem::GetGoogleTime();
    // The request runs in the background, and until it is answered the game goes by the device's
    // time.
    EXPECT_EQ(TimeSystem::GetCurTime(), kDeviceTime);
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    // The answer comes over a real socket, so the wait is measured in real time. Update(0) lets it
    // arrive without moving the game's clock.
    while (!TimeSystem::IsInit() && !TimeSystem::IsLocalTime() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(2ms);
      platform->Update(0);
    }
  }

  static std::string Answer(std::string_view status, std::string_view header) {
    return fmt::format("HTTP/1.1 {}\r\n{}\r\nContent-Length: 0\r\n\r\n", status, header);
  }
};

TEST_F(TimeSystemTest, RunsOnFromTheServersDateInLocalTime) {
  FetchFrom(LoopbackServer(Answer("200 OK", "Date: Fri, 18 Dec 2026 08:23:10 GMT")));
  EXPECT_TRUE(TimeSystem::IsInit());
  EXPECT_FALSE(TimeSystem::IsLocalTime());
  // 08:23:10 GMT is 10:23:10 two hours east. Three hours, two days and minus one hour then make
  // 12:23:10 on the 20th.
  EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 12, 18, 10, 23, 10));

  SkipHours(3);
  TimeSystem::AddDay(2);
  TimeSystem::AddHour(-1);
  EXPECT_EQ(TimeSystem::GetCurTime(), DateTime(2026, 12, 20, 12, 23, 10));
}

TEST_F(TimeSystemTest, FallsBackOnTheDeviceAfterABadAnswerOrNone) {
  // The answers are a date without the GMT that HTTP asks for, no date at all, a good date on an
  // error status, and nothing. None may set the clock.
  for (const std::string& answer :
       {Answer("200 OK", "Date: Fri, 18 Dec 2026 08:23:10 +0000"), Answer("200 OK", "Server: dateless"),
        Answer("503 Unavailable", "Date: Fri, 18 Dec 2026 08:23:10 GMT"), std::string()}) {
    SCOPED_TRACE(answer);
    FetchFrom(LoopbackServer(answer));
    EXPECT_FALSE(TimeSystem::IsInit());
    EXPECT_TRUE(TimeSystem::IsLocalTime());
    EXPECT_EQ(TimeSystem::GetCurTime(), kDeviceTime);
  }
}

TEST_F(TimeSystemTest, ASaveDatedFarAheadIsRepairedOnlyByTheServersClock) {
  const std::string text = SerializeUserData({.FreeCashRewardDate = DateTime::MaxValue()});
  FetchFrom(LoopbackServer(Answer("200 OK", "Date: Fri, 18 Dec 2026 08:23:10 GMT")));
  // The date is brought back to 22 days after the server's time. With only the device's clock it
  // stays as it is, since that clock may itself be the wrong one.
  EXPECT_EQ(ParseUserData(text).FreeCashRewardDate, DateTime(2027, 1, 9, 10, 23, 10));
  FetchFrom(LoopbackServer(Answer("503 Unavailable", "")));
  EXPECT_EQ(ParseUserData(text).FreeCashRewardDate, DateTime::MaxValue());
}

TEST_F(TimeSystemTest, CountsDownOnceASecond) {
  std::vector<float> ticks;
  const Task<> countdown = TimeSystem::CreateCountDownObservable(2.5f, [&](float left) { ticks.push_back(left); });
  // The first call comes at once with the full time and then one each second, so 2.5 and 1.5 are
  // reported by now. The value 0.5 is the last; the task then ends without reporting zero.
  RunFor(1.5f);
  EXPECT_THAT(ticks, testing::ElementsAre(2.5f, 1.5f));
  RunFor(1.6f);
  EXPECT_THAT(ticks, testing::ElementsAre(2.5f, 1.5f, 0.5f));
  EXPECT_FALSE(countdown.IsRunning());
}

TEST_F(TimeSystemTest, ReadsDatesInTheUsualForms) {
  // The month comes first, so this is the 4th of March. Twelve o'clock AM is hour 0, and empty
  // text gives the smallest date.
  EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString("03/04/2026 17:30"), DateTime(2026, 3, 4, 17, 30));
  EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString(" 2026-03-04 "), DateTime(2026, 3, 4));
  EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString("3/4/2026 5:30 pm"), DateTime(2026, 3, 4, 17, 30));
  EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString("Mar 4, 2026 12:05:09 AM"), DateTime(2026, 3, 4, 0, 5, 9));
  EXPECT_EQ(TimeSystem::GetConvertUSTimeFromString(""), DateTime::MinValue());
}

}  // namespace
}  // namespace velkaro

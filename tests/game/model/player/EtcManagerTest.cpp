/*
 * Tests what EtcManager does around play: the back key, the reminders scheduled while the game is
 * paused, and the heartbeat sent on a pause. Time passes only through RunFor and Tick, so the gaps
 * between presses and pauses are exact.
 */
#include "game/model/player/EtcManager.h"

#include "engine/input/Input.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

class EtcManagerTest : public ModelTest {
 protected:
  EtcManagerTest() { EtcManager::Instance().Init(); }

  void PressBackAndWait(float seconds) {
    Input::Get().Back();
    RunFor(seconds);
  }
};

TEST_F(EtcManagerTest, BackKeyClosesAPopupBeforeItLeavesTheScene) {
  PretendScene("InGameScene");
  screens->ShowNotice("in the way");
  PressBackAndWait(0.5f);
  PressBackAndWait(0.3f);
  EXPECT_TRUE(screens->IsEmpty());
  // The second press comes 0.5 s after the first and is ignored; the third, at 0.8 s, counts. An
  // ignored press therefore does not restart the wait.
  EXPECT_EQ(run->exitRequests, 0) << "the second press came too soon";
  PressBackAndWait(1);
  EXPECT_EQ(run->exitRequests, 1);

  bool isInBackground = false;
  platform->GetDevice().moveToBackground = [&] { isInBackground = true; };
  PretendScene("LobbyScene");
  PressBackAndWait(1);
  // In the lobby the key first asks; the app leaves a few frames after the answer.
  EXPECT_FALSE(isInBackground);
  screens->Accept();
  Tick(8);
  EXPECT_TRUE(isInBackground);
}

TEST_F(EtcManagerTest, RemindersAreScheduledOnlyWhileAway) {
  engine->SetPaused(true);
  // Refers to the live list, so the check after the pause sees it emptied.
  const std::vector<Notification>& scheduled = platform->GetNotifications().Scheduled();
  std::vector<double> hours;
  for (const Notification& reminder : scheduled) hours.push_back(reminder.delay.TotalHours());
  // Each delay is 21 hours plus whole days (69 = 21 + 48, 357 = 21 + 336), so all reminders fall
  // at the same time of day.
  EXPECT_THAT(hours, testing::ElementsAre(21, 69, 117, 189, 261, 357));
  EXPECT_EQ(scheduled.at(3).title, Term("Common/Local_Push_6H_Title"));
  EXPECT_EQ(scheduled.at(4).picture.filename(), "push_1.jpg");
  engine->SetPaused(false);
  EXPECT_TRUE(scheduled.empty());
}

TEST_F(EtcManagerTest, APauseAfterTenSecondsOfPlaySendsAHeartBeat) {
  for (const float seconds : {9.0f, 9.0f, 10.5f}) {
    RunFor(seconds);
    engine->SetPaused(true);
    engine->SetPaused(false);
  }
  // Play time is not summed over pauses: 9 + 9 would have sent a beat at the second pause, and the
  // count here would not be 0. The 10.5 s are reported as 10.
  EXPECT_THAT(analytics->last["heart_beat"], testing::IsSupersetOf(HvParameters{{"time", 10}, {"count", "0"}}));
  Restart();
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::HeartBeartCount), 1);
}

}  // namespace
}  // namespace velkaro

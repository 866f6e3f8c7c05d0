/*
 * Checks the analytics events sent at the end of a level, with the player's record set up by hand
 * and no game running. What is sent is read back from the recording analytics object, and the
 * clocks and counters are then compared in the record and the saved preferences.
 */
#include "game/run/hud/ResultEvents.h"

#include <climits>

#include "support/ModelTest.h"

namespace velkaro {
namespace {

using ResultEventsTest = ModelTest;

TEST_F(ResultEventsTest, TheMarketingEventNamesTheLevelJustCleared) {
  const struct {
    int stage, level;
    bool isStageClear;
    std::string name;
  } cases[] = {{1, 2, false, "m_clear_1_1"}, {1, 4, false, "m_tuto_complete"}, {3, 1, true, "m_clear_2_6"}};
  // The progress already points at the next level, so the event has to look one back: 1-2 gives
  // m_clear_1_1, and 3-1 after a stage clear gives the last level of stage 2.
  for (const auto& now : cases) {
    SetProgress(0, now.stage, now.level);
    ResultEvents::SendMarketingLog(true, now.isStageClear);
    EXPECT_EQ(analytics->names.back(), now.name);
  }
}

TEST_F(ResultEventsTest, AFailureKeepsTheClocksThatAStageClearReportsAndResets) {
  SetProgress(0, 3, 1);
  // Stands in for one attempt of the given length by moving its start back from the present.
  const auto play = [this](int seconds, ResultEvents::StageOutcome outcome) {
    ++Record().LevelTryCount;
    Record().LevelStartDate = TimeSystem::GetCurTime().AddSeconds(-seconds);
    ResultEvents::SendStageLog(std::move(outcome));
    Tick(3);
  };
  play(40, {.isExit = true, .stage = 2});
  EXPECT_EQ(analytics->last.at("m_lv_fail").front(), HvParameter("types", 0));
  EXPECT_EQ(Prefs().GetInt("stsge_clear", 0), 0);

  play(60, {.isWin = true, .isStageClear = true, .stage = 2, .skills = {E_SkillType::Hive_Upgrade_A}});
  const HvParameters& clear = analytics->last.at("m_lv_clear");
  // The failed 40 s count towards the total but not the level's own time: 60 for the win, 60 + 40
  // = 100 in all, on the second try.
  EXPECT_EQ(HvParameters(clear.begin(), clear.begin() + 3),
            (HvParameters{{"time", "60"}, {"time_all", "100"}, {"try", "2"}}));
  EXPECT_EQ(analytics->names.back(), "m_lv_clear_spec");
  // None of the three is ever negative here, so a sum of zero means that each was reset.
  EXPECT_EQ(Record().TotalStageClearSecond + Record().TotalLevelClearSecond + Record().LevelTryCount, 0);
  EXPECT_EQ(Prefs().GetInt("stsge_clear", 0), 2);
  EXPECT_EQ(Prefs().GetInt("new_planet_weapon", 0), 2);
}

TEST_F(ResultEventsTest, CountsAtTheirLimitStayThereRatherThanOverflow) {
  // Only 5 below the limit, so adding the 60 s of this attempt would overflow without a cap.
  Record().TotalStageClearSecond = Record().TotalLevelClearSecond = INT64_MAX - 5;
  Record().LevelStartDate = TimeSystem::GetCurTime().AddSeconds(-60);
  ResultEvents::SendStageLog({.isExit = true, .stage = 1});
  Tick(3);
  EXPECT_EQ(Record().TotalStageClearSecond, INT64_MAX);
  EXPECT_EQ(Record().TotalLevelClearSecond, INT64_MAX);

  Player().AddRecordCount(E_RecordCountKeys::AdWatchCount, INT_MAX);
  Player().AddRecordCount(E_RecordCountKeys::AdWatchCount, INT_MAX);
  EXPECT_EQ(Player().GetRecordCount(E_RecordCountKeys::AdWatchCount), INT_MAX);
}

}  // namespace
}  // namespace velkaro

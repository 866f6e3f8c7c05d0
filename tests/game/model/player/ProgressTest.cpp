/*
 * Tests how the end of a run changes the player's progress: stage and dungeon levels, best depth,
 * bonus gauge, coin drops, game speed and guide quests. Most runs go through Play, which enters a
 * mode, puts the board at a depth and has CheckClearGame settle the result in the mode's
 * GameRecord. The later tests move the clock, the scene or the quest record directly.
 */
#include "engine/Time.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

class ProgressTest : public ModelTest {
 protected:
  /// The first level's goal is 100.
  bool Play(E_GameMode mode, float depth, bool isClear) {
    Player().EnterGame(mode, 1, true);
    // Set after entering, so the goal stays 100 whatever level the player has reached. Depth
    // counts downwards, hence the negative boardY.
    run->stage = Const::GetStageData(0, 1, 1);
    run->boardY = -depth;
    return Player().CheckClearGame(isClear);
  }
  static GameRecord& Stage() { return Player().GetGameRecord(E_GameMode::Stage); }
};

TEST_F(ProgressTest, ClearsLeadThroughTheChapterToTheNextGalaxy) {
  for (int point = 1; point <= 36; ++point) {
    ASSERT_EQ(Const::GetStagePoint(), point);
    // Six stages make a chapter, and CheckClearGame returns true on the last one of each: points
    // 6, 12 and so on up to 36.
    ASSERT_EQ(Play(E_GameMode::Stage, 100, true), point % 6 == 0);
  }
  EXPECT_FALSE(Play(E_GameMode::Stage, 100, true));
  EXPECT_EQ(Const::GetStagePoint(), 37) << "there is no seventh stage to clear";

  Player().NextGalaxy();
  Play(E_GameMode::Stage, 100, true);
  Play(E_GameMode::Dungeon_A, 100, true);
  EXPECT_EQ(Player().GetStageWithChapter(), 7);
  // One clear after NextGalaxy gives level 2, so stages start again from 1. The dungeon keeps a
  // level of its own.
  EXPECT_EQ(Stage().Level, 2);
  EXPECT_EQ(Player().GetGameLevel(E_GameMode::Dungeon_A), 2);
}

TEST_F(ProgressTest, AFailureKeepsItsDepthWithinTheGoal) {
  run->feverPoint = 1234;
  for (const auto [depth, best] : {std::pair{40.0f, 40.0f}, {-3, 0}, {120, 100}}) {
    Play(E_GameMode::Stage, depth, false);
    // Follows the latest run, held between 0 and the goal: -3 after 40 gives 0, and 120 gives 100.
    // LastRecord keeps the raw depth.
    EXPECT_EQ(Stage().BestRecord, best);
    EXPECT_EQ(Stage().LastRecord, depth);
  }
  EXPECT_EQ(Stage().Level, 1);
  EXPECT_EQ(Stage().SavedFeverPoint, 1234);
  Play(E_GameMode::Stage, 100, true);
  EXPECT_EQ(Stage().BestRecord, 0);
}

TEST_F(ProgressTest, AFullBonusGaugeLastsTenMinutesAndABonusRunDoesNotFillIt) {
  Play(E_GameMode::Stage, 32.5f, false);
  // Depth 32.5 fills half the gauge; 65 fills it, as the end of this test shows.
  EXPECT_EQ(Stage().SavedBonusPoint, 5000);
  EXPECT_FALSE(Player().IsBonusEnterAvailable());
  Play(E_GameMode::Stage, 90, false);
  SkipTo({2026, 1, 5, 12, 10, 0});
  // The tenth minute still counts in full; the next frame ends it.
  EXPECT_TRUE(Player().IsBonusEnterAvailable());
  Tick();
  EXPECT_FALSE(Player().IsBonusEnterAvailable());

  Stage().SavedBonusPoint = 0;
  // Holds for one run: the first Play of 65 saves nothing, the second fills the gauge.
  Prefs().SetInt("do_not_save_bonus_point", 1);
  Play(E_GameMode::Stage, 65, false);
  EXPECT_EQ(Stage().SavedBonusPoint, 0);
  Play(E_GameMode::Stage, 65, false);
  EXPECT_TRUE(Player().IsBonusEnterAvailable());
}

TEST_F(ProgressTest, ThreeBonusCoinsDropADay) {
  for (int day = 0; day < 2; ++day) {
    int drops = 0;
    // The limit of 10 ends the loop if the daily cap should fail.
    for (; drops < 10 && Player().IsAvailableDropBonusCoinB(); ++drops) Player().SaveDropBonusCoinB();
    EXPECT_EQ(drops, 3);
    SkipHours(24);
  }
}

TEST_F(ProgressTest, TheChosenSpeedAppliesOnlyInARun) {
  PretendScene("InGameScene");
  Player().ToggleGameSpeed();
  EXPECT_EQ(Time::Scale(), 1.35f);
  PretendScene("LobbyScene");
  EXPECT_EQ(Player().GetGameSpeed(), 1);
  PretendScene("InGameScene");
  EXPECT_EQ(Player().GetGameSpeed(), 1.35f);
  Player().ToggleGameSpeed();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ProgressTest, GuideQuestsCountOnlyTowardsTheCurrentOne) {
  using enum E_QuestType;
  // The first two rows form group 1 and the third group 2; rewards are claimed by group.
  ReplaceRows<QuestData>({{1, 1, Stage_Clear, 12}, {2, 1, Use_SlotMachine, 2}, {3, 2, Reinforce_PlanetWeapon, 5}});
  QuestRecord& quest = Player().GetGuideQuestRecord();
  Player().CheckGuideQuest(Stage_Clear, 12);
  Player().CheckGuideQuest(Use_SlotMachine, 2);
  EXPECT_FALSE(Player().GuideQuestRewardAvailable());
  // Chapter 2, stage 6 is point 12. Stage_Clear looks at the real progress, so the reported 12
  // above did not complete it.
  SetProgress(0, 2, 6);
  EXPECT_TRUE(Player().GuideQuestRewardAvailable());

  quest.Clear();
  Player().CheckGuideQuest(Use_SlotMachine, 1);
  // The two uses reported while Stage_Clear was current were not kept, or this would be more than
  // 1.
  EXPECT_EQ(quest.GetCount(), 1);

  quest.Clear();
  EXPECT_TRUE(quest.IsCompleted()) << "there is nothing to reinforce";
  Player().UnlockPlanetWeapon(E_GearType::Hive);
  EXPECT_FALSE(quest.IsCompleted());
  EXPECT_TRUE(Player().GuideQuestRewardAvailable()) << "the first group's reward";
  quest.ClaimedClearRewards = {1};
  EXPECT_FALSE(Player().GuideQuestRewardAvailable());

  quest.Clear();
  Player().CheckGuideQuest(Reinforce_PlanetWeapon, 1);
  EXPECT_EQ(quest.Count, 0);
  EXPECT_FALSE(quest.IsAllClear());
  quest.ClaimedClearRewards = {1, 2};
  // Being past the last quest is not enough; the rewards of both groups must be claimed as well.
  EXPECT_TRUE(quest.IsAllClear());
}

}  // namespace
}  // namespace velkaro

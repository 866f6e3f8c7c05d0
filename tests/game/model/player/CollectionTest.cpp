/*
 * Tests what the player collects and strengthens: gear chips, diggers, planet weapons and board
 * modules, with the stored random seeds that decide draws and merges. The tests act through
 * Player() and then check its answers or the data in Record(). A seed put into
 * Record().RandomSeeds before a draw or merge fixes the outcome, so the same step can be replayed
 * and compared. Where a result has to outlive the session, the test calls Restart() and looks
 * again.
 */
#include "support/ModelTest.h"

#include <algorithm>
#include <set>

#include "base/SafeFile.h"
#include "game/model/player/SaveFormat.h"

namespace velkaro {
namespace {

using enum E_BoardModulePartsType;
using testing::Contains;

class CollectionTest : public ModelTest {
 protected:
  // Relies on AddBoardModule appending: the uid is read from the last element of the list, so an
  // insert elsewhere would return another module's uid.
  static std::string NewModule(int index) {
    Player().AddBoardModule(index);
    return Record().BoardModuleList.back().Uid;
  }
  // The uid must belong to a held module, as the result of GetBoardModule is dereferenced
  // unchecked. The row is looked up anew on each call, so after a merge it shows the module's new
  // index.
  static const BoardModuleData& RowOf(const std::string& uid) {
    return BoardModuleData::BoardModuleDataMap.at(Player().GetBoardModule(uid)->Index);
  }
};

TEST_F(CollectionTest, ChipsRaiseAGearByThemselves) {
  std::vector<int> levelUps;
  for (int chip = 1; chip <= 25; ++chip) {
    if (Player().AddGearChip(E_GearType::Drone)) levelUps.push_back(chip);
  }
  // The first level-up takes 10 chips and the second 11, so they fall on chips 10 and 21. Spent
  // chips are gone: 25 - 21 leaves 4.
  EXPECT_THAT(levelUps, testing::ElementsAre(10, 21));
  EXPECT_EQ(Player().GetGearChipCount(E_GearType::Drone), 4);

  Player().AddItem(E_ItemType::Chip_Saw, 3);
  // An amount of zero must not create an entry. The four Drone chips left over from above are not
  // listed either.
  Player().AddItem(E_ItemType::Chip_Ball, 0);
  EXPECT_THAT(Player().GetHeldGearChips(), testing::ElementsAre(testing::Pair(E_ItemType::Chip_Saw, 3)));
}

TEST_F(CollectionTest, StoredSeedsAreUsedFirstAndInOrder) {
  Record().RandomSeeds = {7, 8};
  // Tops the list up behind the seeds already there. After two draws 28 remain, so it was filled
  // to 30.
  Player().CheckRandomSeed();
  EXPECT_EQ(Player().GetRandomSeed(), 7);
  EXPECT_EQ(Player().GetRandomSeed(), 8);
  EXPECT_EQ(Record().RandomSeeds.size(), 28u);
  // An empty list must not stop a draw or make it repeat a value.
  Record().RandomSeeds.clear();
  EXPECT_NE(Player().GetRandomSeed(), Player().GetRandomSeed());
}

TEST_F(CollectionTest, ADrawPastTheStoredSeedsIsReplayedTheSameAfterACrash) {
  Record().RandomSeeds = {7, 8};
  Tick();
  const auto warp = [] {
    // Reserving comes before the first draw. Two seeds are stored but ten are needed, so the
    // missing ones have to be saved first or the replay after Restart() would draw others.
    Player().ReserveRandomSeeds(10);
    std::vector<int> copies;
    for (int i = 0; i < 10; ++i) copies.push_back(Balancing::GetDiggerGacha().count);
    return copies;
  };
  const std::vector<int> first = warp();
  Restart();
  EXPECT_EQ(warp(), first) << "the seeds that the draw used were saved before it";
}

TEST_F(CollectionTest, DiggersPayForTheirUpgradesInCopies) {
  Player().AddDigger(3, 30);
  Player().AddDigger(3, 570);
  // Holding enough copies is not enough: 600 are there, yet the digger stays locked until
  // UnlockDigger is called.
  EXPECT_FALSE(Player().IsDiggerUnlocked(3));
  Player().UnlockDigger(3);
  // A reference into the record, used again after the upgrades below, so these must change the
  // entry in place.
  DiggerRecord& digger = *Player().GetDigger(3);
  digger.Grade = 2;
  digger.Level = 4;

  Player().LevelUpDigger(3);
  EXPECT_THAT(analytics->last["m_digger_lv"], Contains(HvParameter("digger_lv", 27)));
  Player().GradeUpDigger(3);
  EXPECT_THAT(analytics->last["m_digger_lv"], Contains(HvParameter("digger_lv", 33)));
  // The three steps cost 100, 35 and 400 copies, which leaves 65 of 600. Level is not named here,
  // so the grade-up has to put it back to its default.
  EXPECT_EQ(digger, (DiggerRecord{.Index = 3, .Grade = 3, .Count = 600 - 100 - 35 - 400, .IsUnlock = true}));

  digger.IsEquip = true;
  EXPECT_FALSE(Player().IsLeftDiggerSlot());
  EXPECT_TRUE(Player().GetEquipDiggerListOnlyS().empty());
  // Grade 3 was still left out of this list; grade 4 gets in.
  digger.Grade = 4;
  EXPECT_EQ(Player().GetEquipDiggerListOnlyS().at(0)->index, 3);
}

TEST_F(CollectionTest, PlanetWeaponsEvolveAfterTheirTenthLevelAndCountTowardsQuests) {
  using enum E_PlanetWeaponQuestType;
  ReplaceRows<PlanetWeaponQuestData>({{.index = 1, .level = 1, .type = Upgrade, .count = 20}});
  // Of the 14 Hive steps one is the evolution and 13 are upgrades. With Shell's 7 that makes the
  // 20 the quest asks for, so after Hive alone it is still incomplete.
  for (const auto [type, steps] : {std::pair{E_GearType::Hive, 14}, {E_GearType::Shell, 7}}) {
    EXPECT_FALSE(Player().IsCompletePlanetWeaponQuest());
    Player().UnlockPlanetWeapon(type);
    for (int step = 0; step < steps; ++step) Player().LevelUpPlanetWeapon(type);
    // Unlocking a weapon again must change nothing: the Get count below stays at 2, not 4.
    Player().UnlockPlanetWeapon(type);
  }
  EXPECT_EQ(Player().GetPlanetWeaponQuestCount(Get), 2);
  EXPECT_EQ(Player().GetPlanetWeaponQuestCount(Upgrade), 20);
  EXPECT_EQ(Player().GetPlanetWeaponQuestCount(Evolve), 1);
  EXPECT_TRUE(Player().IsCompletePlanetWeaponQuest());
  // The table has a single row, so at level 1 there is no quest left and nothing can be complete.
  Record().PlanetWeaponQuestLevel = 1;
  EXPECT_FALSE(Player().IsCompletePlanetWeaponQuest());
}

TEST_F(CollectionTest, ThePlanetCoinGiftAlsoFillsTheMine) {
  SetProgress(0, 2, 1);
  EXPECT_FALSE(Conditions::IsCanReceiveOfflineReward());
  Player().RecieveFreePlanetCoin();
  // Both the coins and the filled mine are checked after a restart, so they must be part of what
  // was saved.
  Restart();
  EXPECT_EQ(Count(E_ItemType::Coin_B), 500);
  EXPECT_TRUE(Conditions::IsCanReceiveOfflineReward());
}

TEST_F(CollectionTest, ASetNeedsAPieceInEachOfTheFourParts) {
  const std::string weapon = NewModule(403);
  Player().EquipBoardModule(Machine, NewModule(401));
  Player().EquipBoardModule(Floor, NewModule(402));
  Player().EquipBoardModule(Weapon_L, weapon);
  // Four equip calls but three pieces: one module cannot serve both weapon slots, so the set stays
  // incomplete.
  Player().EquipBoardModule(Weapon_R, weapon);
  EXPECT_EQ(Player().GetEquippedBoardModule(Weapon_L), "");
  EXPECT_FALSE(Player().IsBoardModuleSetEffectEnabled(RowOf(weapon)));

  Player().EquipBoardModule(Weapon_L, NewModule(403));
  EXPECT_TRUE(Player().IsBoardModuleSetEffectEnabled(RowOf(weapon)));
  // All four slots are filled again, but 103 is not of the set, and it pushes the first weapon out
  // of its slot.
  Player().EquipBoardModule(Weapon_R, NewModule(103));
  EXPECT_FALSE(Player().IsEquipBoardModule(weapon));
  EXPECT_FALSE(Player().IsBoardModuleSetEffectEnabled(RowOf(weapon)));
}

TEST_F(CollectionTest, AMergeUsesUpItsPiecesAndFollowsTheStoredSeed) {
  // Returns whether the grade rose. Either way the three pieces are used up and main keeps its
  // uid, type and level. The checks are EXPECT because an ASSERT returns without a value and would
  // not compile in a lambda that returns bool.
  const auto merge = [](int seed) {
    Record().BoardModuleList.clear();
    Record().RandomSeeds = {seed};
    const std::vector<std::string> subs{NewModule(102), NewModule(202), NewModule(302)};
    const std::string main = NewModule(102);
    Player().LevelUpBoardModule(main);
    const bool rose = Player().MergeBoardModule(main, subs);
    EXPECT_EQ(Record().BoardModuleList.size(), 1u);
    EXPECT_EQ(Player().GetBoardModule(main)->Level, 2);
    EXPECT_EQ(RowOf(main).type, E_BoardModuleType::Floor);
    EXPECT_EQ(RowOf(main).grade, rose ? 2 : 1);
    return rose;
  };
  int successes = 0;
  for (int seed = 0; seed < 400; ++seed) {
    successes += merge(seed);
    ASSERT_EQ(merge(seed), merge(seed));
  }
  // About one merge in four succeeds with these pieces: 100 of 400 seeds, give or take 25.
  EXPECT_NEAR(successes, 100, 25);
}

TEST_F(CollectionTest, AMergeReplayedFromTheSameRecordGivesTheSameModule) {
  const auto merge = [](int seed) {
    Record().BoardModuleList.clear();
    Record().RandomSeeds = {seed};
    const std::string main = NewModule(102);
    // Zero stands for a merge that did not raise the grade. The new modules in the braces are made
    // from left to right, so the list has the same order on each replay.
    return Player().MergeBoardModule(main, {NewModule(102), NewModule(102), NewModule(102)}) ? RowOf(main).index : 0;
  };
  std::set<int> risenTo;
  for (int seed = 0; seed < 200; ++seed) {
    const int first = merge(seed);
    ASSERT_EQ(merge(seed), first) << "seed " << seed;
    if (first != 0) risenTo.insert(first);
  }
  EXPECT_EQ(risenTo, (std::set<int>{402, 502})) << "each floor of the next grade can come out";
}

TEST_F(CollectionTest, AMergeWithNoHigherGradeCostsNothing) {
  const std::string main = NewModule(601);
  // The missing grade must be noticed before a piece is removed, or the exception would leave
  // fewer than the four modules counted below.
  EXPECT_THROW(Player().MergeBoardModule(main, {NewModule(601), NewModule(601), NewModule(701)}), std::out_of_range);
  EXPECT_EQ(Record().BoardModuleList.size(), 4u);
}

TEST_F(CollectionTest, AsManyModulesAsThePlayerMayHoldAreInEveryFileAfterACrash) {
  // One more than there is room for.
  for (int i = 0; i <= Const::MAX_BOARD_MODULE_COUNT; ++i) {
    try {
      // Cycles through 102, 202 and 302; i = 5 gives 102 + 2 * 100 = 302.
      Player().AddBoardModule(102 + i % 3 * 100);
    } catch (const std::length_error&) {
      // Just the last attempt may throw. If it did not, the size check below would fail.
      EXPECT_EQ(i, Const::MAX_BOARD_MODULE_COUNT);
    }
  }
  EXPECT_FALSE(Player().HasRoomForBoardModules(1));
  const std::vector<BoardModuleRecord> held = Record().BoardModuleList;
  ASSERT_EQ(held.size(), static_cast<std::size_t>(Const::MAX_BOARD_MODULE_COUNT));
  // Two saves in a row, so that the previous file holds the full list as well as the current one.
  Player().SaveNow();
  Player().SaveNow();

  Restart();
  EXPECT_TRUE(Record().BoardModuleList == held);
  Player().SaveNow();
  for (const std::filesystem::path& file : {platform->GetSaveStore().File(), platform->GetSaveStore().PreviousFile()}) {
    const UserData saved = ParseUserData(SaveStore::Decode(*SafeFile::Read(file)).at("UserData"));
    EXPECT_TRUE(saved.BoardModuleList == held) << file;
  }
  // Loading a full list must not be taken for damage that needs repair.
  EXPECT_THAT(log.warnings, testing::Not(Contains(testing::HasSubstr("repaired"))));
}

TEST_F(CollectionTest, AModuleIsFoundByItsUidThroughDrawsMergesLevelsAndLoads) {
  std::vector<std::string> uids;
  for (int i = 0; i < 40; ++i) uids.push_back(NewModule(102));
  // Captures uids by reference, so each call checks the list as it is by then. An ASSERT that
  // fails leaves just this lambda, not the test.
  const auto expectFound = [&](const char* after) {
    for (const std::string& uid : uids) {
      const BoardModuleRecord* module = Player().GetBoardModule(uid);
      ASSERT_NE(module, nullptr) << after << ": " << uid;
      EXPECT_EQ(module->Uid, uid) << after;
    }
  };
  expectFound("draws");

  // The three at the front go: each module behind them moves up.
  Record().RandomSeeds = {1};
  const std::vector<std::string> used(uids.begin(), uids.begin() + 3);
  uids.erase(uids.begin(), uids.begin() + 3);
  // The target is itself behind the used pieces: it moves from place 39 to 36 during the merge.
  Player().MergeBoardModule(uids.back(), used);
  for (const std::string& uid : used) EXPECT_EQ(Player().GetBoardModule(uid), nullptr) << uid;
  expectFound("a merge");
  Player().LevelUpBoardModule(uids[5]);
  EXPECT_EQ(Player().GetBoardModule(uids[5])->Level, 2);

  // A load puts another record in place, whose list has other modules in the same places.
  UserData loaded = Record();
  // After the reversal, place 0 holds what was uids.back(), and its uid is then overwritten. The
  // length stays 37, so a position remembered from before would still be in range but point to the
  // wrong module.
  std::ranges::reverse(loaded.BoardModuleList);
  loaded.BoardModuleList[0].Uid = "loaded!!";
  Record() = loaded;
  EXPECT_EQ(Player().GetBoardModule(uids.front())->Uid, uids.front());
  EXPECT_EQ(Player().GetBoardModule(uids.back()), nullptr) << "not in the loaded record";
  EXPECT_EQ(Player().GetBoardModule("loaded!!"), &Record().BoardModuleList[0]);
  uids.pop_back();
  expectFound("a load");
  Player().SaveNow();
  Restart();
  expectFound("a restart");
}

}  // namespace
}  // namespace velkaro

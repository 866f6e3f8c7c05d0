/*
 * Tests how AddItem and SubItem route an item: into the inventory, into a record of its own, or
 * nowhere. Energy and keys also depend on the clock, and season items on the player's progress. A
 * change to a balance goes on to listeners and to the attribution port, and neither may disturb
 * the ledger. The last test covers the advert counts, which follow the same daily reset idea.
 */
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using enum E_ItemType;
using testing::ElementsAre;
using ItemLedgerTest = ModelTest;

TEST_F(ItemLedgerTest, EnergyAndKeysRefillAtTheDailyReset) {
  Player().EnterGame(E_GameMode::Stage, 1, false);
  Player().EnterGame(E_GameMode::Dungeon_C, 1, false);
  // One second before the reset nothing has come back: a paid stage entry took 5 of 50 energy, and
  // the dungeon 1 of 3 keys.
  SkipTo({2026, 1, 6, 8, 59, 59});
  EXPECT_EQ(Count(Energy), 45);
  EXPECT_EQ(Count(Key_C), 2);
  EXPECT_EQ(Count(Key_A), 3);

  SkipTo({2026, 1, 6, 9, 0, 1});
  EXPECT_EQ(Count(Energy), 50);
  EXPECT_EQ(Count(Key_C), 3);
  Player().EnterGame(E_GameMode::Stage, 1, false);
  Player().EnterGame(E_GameMode::Dungeon_C, 1, true);
  EXPECT_EQ(Count(Energy), 45);
  EXPECT_EQ(Count(Key_C), 3) << "a free entry must not forfeit the refill";
}

TEST_F(ItemLedgerTest, EnergyAndKeysGrantedBeforeTheFirstEntryAreKept) {
  Player().AddItem(Energy, 10);
  Player().AddItem(Key_A, 2);
  SkipHours(48);
  // The refill fills up to 50 and 3 but must not cut down what is above: 50 + 10 and 3 + 2 stay,
  // even after two days.
  EXPECT_EQ(Count(Energy), 60);
  EXPECT_EQ(Count(Key_A), 5);
}

TEST_F(ItemLedgerTest, OnlyWholeNumberAmountsOfCoinAreDoubled) {
  Player().AddItem(Coin_A, 10);
  EXPECT_EQ(Count(Coin_A), 120);
  Player().AddItem(RewardData{.type = Coin_A, .amount = 10});
  Player().AddItem(Coin_A, BigNumber(0.5));
  Player().SubItem(Coin_A, 5);
  // Whole-number calls count twice when spending too: 120 + 10 from the reward + 0.5 - 2 * 5 =
  // 120.5. Amounts that come as RewardData or BigNumber are taken as they are.
  EXPECT_EQ(Count(Coin_A), 120.5);

  // A Pick count is cut to a whole number, so 2.7 gives 2.
  Player().AddItem(Pick, BigNumber(2.7));
  Player().SubItem(Coin_B, 7);
  Player().SubItem(None, 5);
  EXPECT_EQ(Count(Pick), 2);
  // A balance may go below zero; SubItem does not check whether the player can pay.
  EXPECT_EQ(Count(Coin_B), -7);
  EXPECT_FALSE(Record().Inventory.contains(None));
}

TEST_F(ItemLedgerTest, GearsWeaponsAndDiggersGoToTheirOwnRecords) {
  Player().AddItem(Gear_Saw, 1);
  // Set by hand to show that a further grant of an owned gear keeps its level.
  Record().Gears.at(E_GearType::Saw).Level = 3;
  for (const E_ItemType type : {Gear_Saw, PlanetWeapon_Shell, Digger_Drone_B}) {
    Player().AddItem(type, 30);
    Player().SubItem(type, 5);
    // None of the three leaves an inventory balance, and SubItem takes nothing from their records:
    // the digger keeps all 30 copies.
    EXPECT_EQ(Count(type), 0);
  }
  EXPECT_EQ(Player().GetGearLevel(E_GearType::Saw), 3);
  EXPECT_TRUE(Player().GetPlanetWeapon(E_GearType::Shell));
  EXPECT_EQ(Player().GetDiggerCount(E_DiggerType::Drone_B), 30);

  // The amount decides: 30 unlocked Shell above, while a single Hive stays in the inventory and
  // unlocks nothing.
  Player().AddItem(PlanetWeapon_Hive, 1);
  EXPECT_EQ(Count(PlanetWeapon_Hive), 1);
  EXPECT_FALSE(Player().GetPlanetWeapon(E_GearType::Hive));
}

TEST_F(ItemLedgerTest, SeasonItemsAreDroppedUntilTheirContentOpens) {
  const auto grant = [] {
    Player().AddItem(OneTime_Ticket_A, 7);
    Player().AddItem(Stella_Energy, 9);
  };
  grant();
  SetProgress(0, 5, 1);
  grant();
  Player().SubItem(OneTime_Ticket_B, 2);
  EXPECT_EQ(Count(OneTime_Ticket_A), 5);
  // The first grant left no trace, or this would be 18.
  EXPECT_EQ(Count(Stella_Energy), 9);
  EXPECT_EQ(Record().Inventory.size(), 1u);
}

TEST_F(ItemLedgerTest, ListenersHearEachChangeOnceAndMayRemoveEachOther) {
  ItemChangedActionManager& listeners = Player().ICAMng;
  std::vector<double> heard;
  // Declared before the first listener, whose lambda captures it by reference, and assigned only
  // once the second one is registered.
  ItemChangedActionManager::Listener second;
  const auto first = listeners.SetOnItemChangedAction(Coin_B, [&](BigNumber count) {
    heard.push_back(count.ToDouble());
    listeners.RemoveOnItemChangedAction(Coin_B, second);
  });
  // Registering the same listener again must not make it heard twice.
  listeners.SetOnItemChangedAction(Coin_B, first);
  second = listeners.SetOnItemChangedAction(Coin_B, [](BigNumber) { ADD_FAILURE(); });

  Player().AddItem(Coin_B, 8);
  Player().AddItem(Crystal, 1);
  Player().SubItem(Coin_B, 3);
  listeners.RemoveOnItemChangedAction(Coin_B, first);
  Player().AddItem(Coin_B, 1);
  // Listeners get the new balance, not the difference: 8, then 8 - 3 = 5. The Crystal change and
  // the one after removal are not heard.
  EXPECT_THAT(heard, ElementsAre(8, 5));
}

TEST_F(ItemLedgerTest, SpendingIsReportedAndAFailingReportCostsNothing) {
  struct Attribution : AttributionPort {
    void SetSoftCurrency(const std::string&, std::int64_t count) override { balances.push_back(count); }
    void TrackEvent(const std::string&, const HvParameters& attributes) override {
      EXPECT_THAT(attributes, testing::IsSupersetOf(HvParameters{{"type", "Coin_B"}, {"amount", "12K"}}));
      // The exception must stay inside the report: the coins are still spent and one error is
      // logged.
      throw std::runtime_error("offline");
    }
    std::vector<std::int64_t> balances;
  };
  auto& attribution = GameRoot::Install<Attribution>();
  Player().AddItem(Coin_B, 20'000);
  Player().AddItem(Crystal, 5);
  Player().SubItem(Coin_B, 12'000);
  // Balances after each Coin_B change; the Crystal grant is not passed on here.
  EXPECT_THAT(attribution.balances, ElementsAre(20'000, 8'000));
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(ItemLedgerTest, AdCountsStartAgainEachDay) {
  Player().AddAdWatchCount(E_AdType::Reward);
  EXPECT_EQ(Record().AdWatchRecord.nextInterstitalAdTime, DateTime(2026, 1, 5, 12, 5, 0));
  Player().AddAdWatchCount(E_AdType::Reward);
  Player().AddAdRewardRecord(E_AdReward::Reward_x5, E_ResetType::Daily);
  Player().AddAdRewardRecord(E_AdReward::Guide_Quest, E_ResetType::Never);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Reward), 2);

  SkipHours(24);
  Player().AddAdWatchCount(E_AdType::Interstitial);
  Player().AddAdRewardRecord(E_AdReward::Reward_x5, E_ResetType::Daily);
  Player().AddAdRewardRecord(E_AdReward::Guide_Quest, E_ResetType::Never);
  // Yesterday's two views no longer count, although no reward advert was watched today.
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Reward), 0);
  EXPECT_EQ(Player().GetTodayAdWatchCount(E_AdType::Interstitial), 1);
  // Same time of day as the first check, but five minutes later than 12:05: an interstitial sets a
  // longer wait than a reward advert did.
  EXPECT_EQ(Record().AdWatchRecord.nextInterstitalAdTime, DateTime(2026, 1, 6, 12, 10, 0));
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Reward_x5, E_ResetType::Daily), 1);
  // A record of type Never keeps adding up across days, while the Daily one above started again at
  // 1.
  EXPECT_EQ(Player().GetAdRewardCount(E_AdReward::Guide_Quest, E_ResetType::Never), 2);
}

}  // namespace
}  // namespace velkaro

/*
 * Checks the rules for reset times, skill cards, shop products, rankings and analytics events by
 * setting up game state and then asking the Const functions for their answer. The record, run,
 * player, data tables and clock come from the common fixture and carry over from step to step, so
 * the order of lines within a test matters. Stock counts rest on the same nine o'clock reset that
 * the first tests pin down.
 */
#include "base/LogCapture.h"
#include "game/model/rules/RulesTest.h"

namespace velkaro {
namespace {

using namespace Const;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Gear = E_GearType;
using Item = E_ItemType;
using Skill = E_SkillType;

using ResetTimesTest = RulesTest;

TEST_F(ResetTimesTest, PeriodsTurnAtNineInTheMorning) {
  using enum E_ResetType;
  const struct {
    E_ResetType type;
    DateTime from, reset;
  } cases[] = {
      {Daily, {2024, 3, 5, 8, 59, 59}, {2024, 3, 5, 9}}, {Daily, {2024, 3, 5, 9}, {2024, 3, 6, 9}},
      {Daily, {2024, 2, 28, 23, 59}, {2024, 2, 29, 9}},  {Weekly, {2024, 3, 4, 8}, {2024, 3, 4, 9}},
      {Weekly, {2024, 3, 4, 9}, {2024, 3, 11, 9}},       {Weekly, {2024, 3, 3, 23}, {2024, 3, 4, 9}},
      {Weekly, {2024, 3, 5, 8}, {2024, 3, 11, 9}},       {Monthly, {2024, 1, 31, 10}, {2024, 2, 1, 9}},
      {Monthly, {2024, 3, 1, 8}, {2024, 4, 1, 9}},       {Monthly, {2024, 12, 15}, {2025, 1, 1, 9}},
  };
  // 4 March 2024 is a Monday, so a weekly period asked at eight that morning ends an hour later.
  // Monthly differs: at eight on 1 March the answer is already 1 April. A time exactly on a daily
  // or weekly reset gets the following one.
  for (const auto& c : cases) EXPECT_EQ(GetNextResetTime(c.type, c.from).Format(), c.reset.Format()) << c.from.Format();
}

TEST_F(ResetTimesTest, AStampCountsUpToAndIncludingItsReset) {
  using enum E_ResetType;
  const DateTime stamp = TimeSystem::GetCurTime();
  EXPECT_FALSE(IsAlreadyDo(Never, stamp));
  EXPECT_FALSE(IsAlreadyDo(Daily, DateTime::MinValue()));
  const std::pair<E_ResetType, DateTime> ends[] = {
      {Daily, {2026, 1, 6, 9}}, {Weekly, {2026, 1, 12, 9}}, {Monthly, {2026, 2, 1, 9}}};
  // The ends rise, so the clock only moves forward past one unchanged stamp. At the reset itself
  // the stamp still counts; one second later it doesn't.
  for (const auto& [type, end] : ends) {
    SkipTo(end);
    EXPECT_TRUE(IsAlreadyDo(type, stamp));
    platform.SkipTime(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(IsAlreadyDo(type, stamp));
  }
}

using SkillCatalogueTest = RulesTest;

std::vector<Skill> Types(const std::vector<const SkillData*>& cards) {
  std::vector<Skill> types;
  for (const SkillData* card : cards) types.push_back(card->skill_type);
  return types;
}

TEST_F(SkillCatalogueTest, AddCardsNeedAnUnlockedGearAndAFreeSlot) {
  EXPECT_THAT(Types(GetAddSkills()), Not(Contains(Skill::Plasmatron_Add)));
  MoveTo(9, 1, 1);
  EXPECT_THAT(Types(GetAddSkills()), testing::IsSupersetOf({Skill::Plasmatron_Add, Skill::Missile_Add}));

  run.Take(Skill::Missile_Add);
  // Four gears fill the slots, so cards for other gears drop out, Plasmatron's included although
  // it is unlocked. Missile_Add is gone because it was taken, while Worker_Add needs no free slot.
  run.gears = {Gear::MachineGun, Gear::Saw, Gear::Ball, Gear::Missile};
  EXPECT_THAT(Types(GetAddSkills()),
              testing::UnorderedElementsAre(Skill::MachineGun_Add, Skill::Saw_Add, Skill::Ball_Add, Skill::Worker_Add));
}

TEST_F(SkillCatalogueTest, PowerUpsNeedTheirGearAndRunOut) {
  EXPECT_THAT(Types(GetPowerUpSkills()),
              testing::UnorderedElementsAre(Skill::MachineGun_Power_Up, Skill::MachineGun_Range_Up,
                                            Skill::Worker_Speed_Up, Skill::Worker_Exp_Up));
  // Taking a Ball card is enough to bring in the Ball's other power-ups, without Ball_Add. The
  // card itself disappears at its max_level.
  run.Take(Skill::Ball_Power_Up, GetDefaultSkillData(Skill::Ball_Power_Up)->max_level);
  EXPECT_THAT(Types(GetPowerUpSkills()),
              testing::AllOf(Contains(Skill::Ball_Bounce_Up), Not(Contains(Skill::Ball_Power_Up))));
  EXPECT_THAT(Types(GetUpgradeSkills(*GetDefaultSkillData(Skill::Ball_Add))),
              ElementsAre(Skill::Ball_Upgrade_A, Skill::Ball_Upgrade_B));
}

TEST_F(SkillCatalogueTest, PlanetWeaponCardsNeedOneEquippedOrAnAdventure) {
  run.Take(Skill::Hive_Add);
  // Having taken Hive_Add isn't enough: neither power-ups nor upgrades appear until the Hive is
  // equipped.
  EXPECT_THAT(Types(GetPowerUpSkills()), Not(Contains(Skill::Hive_Power_Up)));
  EXPECT_THAT(GetUpgradeSkills(*GetPlanetWeaponSkillData(Skill::Hive_Add)), IsEmpty());
  player.EquipPlanetWeapon(Gear::Hive);
  EXPECT_THAT(Types(GetPowerUpSkills()), Contains(Skill::Hive_Power_Up));
  EXPECT_THAT(Types(GetPowerUpSkillsForAdventureMode()), ElementsAre(Skill::Hive_Power_Up, Skill::Hive_Reduce_Delay,
                                                                     Skill::Worker_Speed_Up, Skill::Worker_Exp_Up));
}

// Replaces the price and reward tables with small ones, so the sums in the tests can be followed
// by hand: reward 1 gives 20 Crystal, reward 2 gives 200, and price 3 costs 9 Crystal.
class StoreRulesTest : public RulesTest {
 protected:
  StoreRulesTest() {
    using enum E_PriceType;
    ReplaceRows<PriceData>(
        {{1, RealMoney, Item::None, 1}, {2, RealMoney, Item::None, 5}, {3, E_PriceType::Item, Item::Crystal, 9}});
    ReplaceRows<RewardData>({{1, Item::Crystal, 20},
                             {2, Item::Crystal, 200},
                             {3, Item::Gear_Plasmatron, 1},
                             {90101, Item::Crystal, 50},
                             {90102, Item::Coin_B, 999}});
    record.CreatedVersion = "1.0";
  }

  static StoreData Product(int index, E_StoreCategory category, int reward, int price) {
    return {.index = index,
            .category = category,
            .reward_list = {reward},
            .price_idx_crystal = price,
            .price_idx = price,
            .enable = true,
            .banner = true};
  }
};

TEST_F(StoreRulesTest, StockReturnsEachPeriodButTheCountRunsOn) {
  StoreData product{.index = 7, .purchase_limit = 3, .reset_type = E_ResetType::Daily};
  record.PurchaseList = {{7, 2, TimeSystem::GetCurTime()}};
  EXPECT_EQ(GetStockCount(product), 1);
  // One second past nine, because a purchase still counts at the reset moment itself.
  SkipTo({2026, 1, 6, 9, 0, 1});
  EXPECT_EQ(GetStockCount(product), 3);
  product.reset_type = E_ResetType::Never;
  // The new day didn't erase the two purchases; without a reset period they count again, leaving 3
  // - 2 = 1.
  EXPECT_EQ(GetStockCount(product), 1);
  record.PurchaseList[0].PurchaseCount = 4;
  // Four bought against a limit of three gives 0, not -1.
  EXPECT_EQ(GetStockCount(product), 0);
  // A limit of 0 means unlimited, so the product stays on sale after four purchases.
  product.purchase_limit = 0;
  EXPECT_TRUE(IsSale(product));
}

TEST_F(StoreRulesTest, TheShopHidesWhatThePlayerCannotUse) {
  StoreData gearPackage = Product(1, E_StoreCategory::Package, 3, 1);
  gearPackage.purchase_limit = 1;
  EXPECT_TRUE(IsUnLock(gearPackage));
  record.Gears[Gear::Plasmatron] = {};
  EXPECT_FALSE(IsUnLock(gearPackage));
  // Owning the gear hides its package, unless the package was itself bought up to its limit.
  record.PurchaseList = {{1, 1, {}}};
  EXPECT_TRUE(IsUnLock(gearPackage)) << "shown as sold out";

  ReplaceRows<StoreData>({Product(2, E_StoreCategory::Package, 1, 3)});
  EXPECT_THAT(GetStoreDataList(E_StoreCategory::Package), IsEmpty());
  // A single Crystal reveals the package although it costs 9; only a player with none doesn't see
  // it.
  player.AddItem(Item::Crystal, 1);
  EXPECT_THAT(GetStoreDataList(E_StoreCategory::Package), Not(IsEmpty()));

  for (const StoreData& product :
       {Product(104001, E_StoreCategory::Package, 1, 1), Product(3, E_StoreCategory::Adventure_Space_1, 1, 1)}) {
    MoveTo(0, 4, 6);
    EXPECT_FALSE(IsUnLock(product));
    MoveTo(0, 5, 1);
    player.GetAdventureRecord()->UnlockedSpace = 1;
    EXPECT_TRUE(IsUnLock(product));
  }
}

TEST_F(StoreRulesTest, TheCheapestPackageThatSufficesIsRecommended) {
  using enum E_StoreCategory;
  // The dearer product comes first in each category, so taking the first row that suffices would
  // fail.
  ReplaceRows<StoreData>(
      {Product(2, Crystal, 2, 2), Product(1, Crystal, 1, 1), Product(4, Package, 2, 2), Product(3, Package, 1, 1)});
  player.AddItem(Item::Crystal, 30);
  // The 30 held, 20 from reward 1 and 50 from reward 90101 make 100, the last price package 1
  // covers. Beyond every package's reach, at 9999, the larger one is still recommended.
  for (const auto& [price, package] : std::map<int, int>{{0, 1}, {100, 1}, {101, 2}, {9999, 2}}) {
    EXPECT_EQ(GetRecommendCrystalPackage(price)->index, package) << price;
  }
  EXPECT_EQ(GetRecommendItemPackage(Item::Crystal, BigNumber(50))->index, 3);
  EXPECT_EQ(GetRecommendItemPackage(Item::Crystal, BigNumber(51))->index, 4);
  // Here only the 30 held and the package's own reward count: 30 + 20 = 50, and 30 + 200 = 230 at
  // most. Past that there is no recommendation, unlike for Crystal packages above.
  EXPECT_EQ(GetRecommendItemPackage(Item::Crystal, BigNumber(231)), nullptr);
}

using RankingTest = RulesTest;

TEST_F(RankingTest, TheFirstLeaderboardHasSeventyLeadersATailAndThePlayer) {
  const std::vector<RankUser> list = GenerateFakeRankingList();
  ASSERT_EQ(list.size(), 100u);
  EXPECT_NEAR(list[0].Score, 550'000, 50'000);
  // The factor is 71/140, so the seventieth leader has the first score less 69/140 of it.
  EXPECT_NEAR(list[69].Score, list[0].Score * 0.5071428, 2);
  // The tail has 29 entries, from 145,000 down to 5,000; the player follows last with score 0.
  EXPECT_NEAR(list[70].Score, 145'000, 1);
  EXPECT_NEAR(list[98].Score, 5'000, 1);
  EXPECT_THAT(list[99], testing::FieldsAre(testing::MatchesRegex("#NL_[0-9A-VX-Za-z]{6}"), 0, true));

  std::set<std::string> names;
  for (const RankUser& user : list) names.insert(user.Nickname);
  EXPECT_EQ(names.size(), 100u);
  // Asking for more names than exist yields an empty list, not a shorter one.
  EXPECT_THAT(GetRandomNicknames(10'000), IsEmpty()) << "the names run out";
}

TEST_F(RankingTest, GradesTiersAndRewards) {
  for (const auto& [score, grade] : std::map<int, int>{{-1, 0}, {9999, 0}, {10000, 1}, {499999, 6}, {500000, 7}}) {
    EXPECT_EQ(GetRankGrade(score), grade);
  }
  for (const auto& [rank, tier] :
       std::map<int, int>{{0, 0}, {3, 0}, {4, 1}, {10, 2}, {11, 3}, {100, 6}, {101, 7}, {5000, 7}}) {
    EXPECT_EQ(ConvertRankToTier(rank), tier);
  }
  EXPECT_EQ(ConvertTierToRankRange(3), std::pair(11, 30));
  // A tier past the end gets the last range. Its upper bound of 999 is not a limit on ranks: 5000
  // still converts to tier 7.
  EXPECT_EQ(ConvertTierToRankRange(9), std::pair(101, 999));
  EXPECT_THAT(GetEventRankReward(1, -1), ElementsAre(202001, 202002));
  // Tiers up to 5 have two ids each, so tier 5 starts at 202001 + 5 * 2 = 202011. Tier 6 and those
  // after it have one, and a negative tier counts as 0.
  EXPECT_THAT(GetEventRankReward(1, 5), ElementsAre(202011, 202012));
  EXPECT_THAT(GetEventRankReward(2, 6), ElementsAre(202113));
  EXPECT_THAT(GetEventRankReward(2, 8), ElementsAre(202114));
}

class SendLogTest : public RulesTest {
 protected:
  struct Recorder : AnalyticsPort {
    void AllEvent(IngameEventType, const std::string& name, const HvParameters& parameters) override {
      events.emplace_back(name, parameters);
    }
    std::vector<std::pair<std::string, HvParameters>> events;
  };

  struct Tests : CloudPort {
    std::vector<std::string> GetAbTestKeys() override { return {"late", "unknown", "early"}; }
    bool IsTargetB(std::string_view) override { return true; }
  };

  // Refers to the installed port itself, so the tests see events as they arrive.
  Recorder& analytics = GameRoot::Install<Recorder>();
};

TEST_F(SendLogTest, AnEventWithProgressWaitsForTheSave) {
  SendLog("waits", {{"own", 1}}, true, false);
  SendLog("leaves", {}, false, false);
  engine.Tick(0.1f);
  ASSERT_EQ(analytics.events.size(), 1u);

  // The waiting event goes out on the first tick after this. Its progress is read then, not when
  // SendLog was called, so it carries the position set below.
  GameRoot::Instance().isInit = true;
  MoveTo(1, 2, 3);
  engine.Tick(0.1f);
  EXPECT_THAT(analytics.events.back(),
              testing::Pair("waits", HvParameters{{"own", 1}, {"chapter", 1}, {"stage", 2}, {"lv", 3}}));
}

TEST_F(SendLogTest, TestGroupsCountOnlyForLaterPlayersAndNeverStopTheEvent) {
  GameRoot::Install<Tests>();
  record.CreatedAt = {2025, 6, 1};
  // The player must be created after a row's date: 1 June is later than 31 May and gives "B", but
  // the same day gives "0". The key without a row adds no parameter.
  ReplaceRows<DefineData>({{3, "early", "", "2025-05-31"}, {7, "late", "", "2025-06-01"}});
  SendLog("event", {}, false, true);
  EXPECT_EQ(analytics.events.at(0).second, (HvParameters{{"ab_test7", "0"}, {"ab_test3", "B"}}));

  // Must exist before the unreadable date is met, to catch the one error it logs; the event is
  // still sent.
  const LogCapture log;
  ReplaceRows<DefineData>({{3, "early", "", "May"}});
  SendLog("event", {}, false, true);
  EXPECT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace velkaro

/*
 * Checks the numbers behind the game's balance: hit points, damage, worker values, rewards, costs,
 * draws and event bonuses. The fixture fills the tables with a few round rows, and a test then
 * sets progress, run, cards and record before it calls the formulas, whose results depend on all
 * of that shared state. Most expected values are written as the sum or product they come from, so
 * a wrong part can be spotted. Tables hold copies, so a changed row must be put in again with
 * ReplaceRows.
 */
#include "base/Random.h"
#include "game/model/rules/RulesTest.h"

namespace velkaro {
namespace {

using namespace Balancing;
using Gear = E_GearType;
using Item = E_ItemType;
using Mode = E_GameMode;
using Option = E_DiggerOptionType;
using Skill = E_SkillType;

class BalancingTest : public RulesTest {
 protected:
  // The rows below are members declared further down, but they are initialised before this body
  // runs, so they can be used here.
  BalancingTest() {
    ReplaceRows<GroundData>({ground});
    ReplaceRows<GearData>({gun});
    // Several tests rely on these rows, some through their index, so a changed value moves
    // expected numbers far from here.
    ReplaceRows<SkillData>({
        {.index = 1, .gear_type = Gear::MachineGun, .skill_type = Skill::MachineGun_Add, .max_level = 5, .value = 0.2f},
        {.index = 2,
         .gear_type = Gear::MachineGun,
         .skill_type = Skill::MachineGun_Power_Up,
         .max_level = 3,
         .value = 0.5f},
        {.index = 3, .gear_type = Gear::MachineGun, .skill_type = Skill::MachineGun_Upgrade_A},
        {.index = 4, .gear_type = Gear::DoublePang, .skill_type = Skill::DoublePang_Upgrade_B},
        {.index = 5, .gear_type = Gear::None, .skill_type = Skill::All_Weapon_Power_Up, .value = 0.25f},
        {.index = 6, .gear_type = Gear::None, .skill_type = Skill::All_Weapon_Power_Down, .value = 0.6f},
        {.index = 7, .gear_type = Gear::Worker, .skill_type = Skill::Worker_Upgrade_A, .value = 1},
        {.index = 8, .gear_type = Gear::Worker, .skill_type = Skill::Worker_Speed_Up, .max_level = 3, .value = 0.25f},
    });
  }

  // Notes the progress at which a season began. Event and adventure runs take their difficulty
  // from it, not from where the player stands now.
  static void SetStart(ScaledSeasonRecord& season, int chapter, int stage, int level) {
    season.ChapterWhenStarted = chapter;
    season.StageWhenStarted = stage;
    season.LevelWhenStarted = level;
  }

  GroundData ground{.index = 1, .ground_type = E_GroundType::Normal, .hp = 100};
  EnemyData enemy{.index = 1, .hp = 100};
  // With the base attack of 100 a shot does 200, and at two shots a second that makes 400 damage a
  // second. Several tests below build on these numbers.
  GearData gun{.index = 1, .gear_type = Gear::MachineGun, .delay = 0.5f, .atk_mult = 2};
};

TEST_F(BalancingTest, HitPointsGrowWithProgress) {
  // Two levels add 30 percent in the first stage. Ground and enemies start alike and drift apart
  // later, so both are listed.
  const struct {
    int chapter, stage, level;
    double ground, enemy;
  } cases[] = {{0, 1, 1, 100, 100},
               {0, 1, 3, 130, 130},
               {0, 6, 6, 1181.25, 1268.75},
               {1, 1, 1, 948, 1020},
               {2, 1, 1, 2131.2, 2304}};
  for (const auto& c : cases) {
    MoveTo(c.chapter, c.stage, c.level);
    EXPECT_THAT(GetGroundMaxHp(ground), IsAbout(c.ground));
    EXPECT_THAT(GetEnemyMaxHp(enemy), IsAbout(c.enemy));
  }
}

TEST_F(BalancingTest, DungeonGroundFollowsItsFloorAndItsEnemiesThePlayer) {
  MoveTo(0, 2, 1);
  EnterRun(Mode::Dungeon_A);
  for (const auto& [floor, hp] : std::map<int, double>{{1, 100}, {3, 265.913}, {10, 800}}) {
    // The floor comes from the dungeon's own record, and raising it leaves the enemies where the
    // player's progress puts them, at 225.
    player.GetGameRecord(Mode::Dungeon_A).Level = floor;
    EXPECT_THAT(GetGroundMaxHp(ground), IsAbout(hp));
  }
  EXPECT_THAT(GetEnemyMaxHp(enemy), IsAbout(225));
  // Asking for the other dungeon uses that one's floor, although a run of the first is on.
  EXPECT_THAT(GetGroundMaxHp(ground, Mode::Dungeon_B), IsAbout(100));
}

TEST_F(BalancingTest, AnEventRunKeepsItsSeasonsDifficultyEvenWhenTheNetworkDrops) {
  MoveTo(0, 5, 5);
  // The player is at stage 5 level 5, but the season began at stage 3 level 1, so the ground
  // starts from 330 and the enemies from 350. The run's own mode wins over the Stage passed in.
  SetStart(*player.GetOneTimeRecord(), 0, 3, 1);
  EnterRun(Mode::Event_B);
  run.boardY = -400;
  for (bool isOnline : {true, false}) {
    // The difficulty must not change in the middle of a run, so losing the connection has to give
    // the same 247.5 and 525.
    platform.GetDevice().isReachable = isOnline;
    EXPECT_THAT(GetGroundMaxHp(ground, Mode::Stage), IsAbout(330 * 0.75));
    EXPECT_THAT(GetEnemyMaxHp(enemy), IsAbout(350 * 0.75 * 2));
  }
}

TEST_F(BalancingTest, AdventureRunsScaleWithThePlanetOrTheBoss) {
  MoveTo(0, 5, 1);
  AdventureRecord& adventure = *player.GetAdventureRecord();
  SetStart(adventure, 0, 1, 1);
  EnterRun(Mode::Adventure_A);
  // No planet has been entered yet, so this is the plain value. Level 3 multiplies the ground by
  // three and adds 20 to the snake's body, while the enemy still has its plain 258.75.
  EXPECT_THAT(GetGroundMaxHp(ground), IsAbout(247.25));
  EXPECT_EQ(GetAdventureSnakeBodyCount(), 30);

  adventure.AdventurePlanetRecords.emplace_back().Level = 3;
  adventure.AdventureBossRecords.emplace_back().Level = 4;
  EXPECT_THAT(GetGroundMaxHp(ground), IsAbout(247.25 * 3));
  EXPECT_THAT(GetEnemyMaxHp(enemy), IsAbout(258.75));
  EXPECT_THAT(GetEnemyMaxHp({.index = 300001, .hp = 100}), IsAbout(258.75 * 2));
  EXPECT_EQ(GetAdventureSnakeBodyCount(), 50);
  // In a boss run the boss's level counts for enemies in place of the planet's: 258.75 * 4 = 1035.
  EnterRun(Mode::Adventure_Boss_C);
  EXPECT_THAT(GetEnemyMaxHp(enemy), IsAbout(258.75 * 4));
}

TEST_F(BalancingTest, BuffsCountOnlyInARunAndDebuffsAreCapped) {
  run.Take(Skill::All_Weapon_Power_Up);
  run.Take(Skill::All_Weapon_Power_Down, 2);
  // The cards are already taken, but outside a run they change nothing.
  EXPECT_EQ(GetGearAtk(Gear::MachineGun, 8), 200);
  EXPECT_THAT(GetGearAtk(Gear::BM_Gun, 11), IsAbout(200));
  EnterRun(Mode::Stage);
  // The first card adds a quarter of the base attack. The two others would take away 2 * 0.6 = 120
  // percent, which would leave the gun weaker than with no base at all, so the loss is held at 80
  // percent.
  EXPECT_THAT(GetGearAtk(Gear::MachineGun, 8), IsAbout(200 + 25 - 80));
}

TEST_F(BalancingTest, AHitCombinesPowerUpsCopiesAndDiggerUpgrades) {
  // Digger 1 is of grade 1, at which its equip_b value doesn't count yet. The large 9 would show
  // up at once if it did.
  ReplaceRows<DiggerData>({{.index = 1, .equip_b = Option::MachineGun_Upgrade_A, .equip_b_value = 9},
                           {.index = 2, .equip_b = Option::MachineGun_Upgrade_A, .equip_b_value = 0.3f},
                           {.index = 3, .equip_b = Option::DoublePang_Upgrade_B, .equip_b_value = 0.2f}});
  record.DiggerList = {{.Index = 1, .Grade = 1, .IsEquip = true},
                       {.Index = 2, .Grade = 2, .IsEquip = true},
                       {.Index = 3, .Grade = 2, .IsEquip = true}};
  EnterRun(Mode::Stage);
  // The cards pile up in one run, so their order matters. The power-up lifts 200 to 300, and each
  // further copy of the gun then takes a fifth off a single hit: 240, then 192. The upgrades add
  // up before multiplying, 1 + 0.3 + 0.2 = 1.5, and each counts once its card is taken.
  const std::pair<Skill, double> cards[] = {
      {Skill::MachineGun_Add, 200}, {Skill::MachineGun_Power_Up, 300},        {Skill::MachineGun_Add, 240},
      {Skill::MachineGun_Add, 192}, {Skill::MachineGun_Upgrade_A, 192 * 1.3}, {Skill::DoublePang_Upgrade_B, 192 * 1.5}};
  for (const auto& [card, damage] : cards) {
    run.Take(card);
    EXPECT_THAT(GetGearDamage(gun), IsAbout(damage)) << EnumName(card);
  }
}

TEST_F(BalancingTest, TheLastPowerUpOfAnEventRunIsDoubledLikeTheOthers) {
  EnterRun(Mode::Event_A);
  for (int level = 1; level <= 3; ++level) {
    run.Take(Skill::MachineGun_Power_Up);
    // The card's 0.5 counts twice in an event run, so three levels give 1, 2 and 3, the last of
    // them at the highest level the row allows.
    EXPECT_EQ(run.GetSkillValue(Skill::MachineGun_Power_Up), level * 1.0f);
  }
  EXPECT_EQ(GetValue(SkillData::SkillDataMap.at(8)), 0.25f) << "workers are not doubled";
  // In the lobby the same row is worth its plain 0.5 again.
  Scene::Root().name = "LobbyScene";
  EXPECT_EQ(GetValue(SkillData::SkillDataMap.at(2)), 0.5f);
}

TEST_F(BalancingTest, DamagePerSecondCountsEachGearsHits) {
  const std::map<Gear, double> dps = {{Gear::MachineGun, 400}, {Gear::Drone, 8000},     {Gear::Saw, 400 / 4.5},
                                      {Gear::Hive, 1200},      {Gear::Shell, 16000},    {Gear::RobotFactory, 2400},
                                      {Gear::BM_Forest, 800},  {Gear::GasGun, 12000},   {Gear::BM_Gun, 4000},
                                      {Gear::BM_Magic, 2000},  {Gear::BM_Heaven, 3200}, {Gear::BM_Flamer, 2000 / 4.5}};
  for (const auto& [gear, expected] : dps) {
    // The same row serves each gear type, so the results differ only by how a gear hits: the plain
    // gun does 100 * 2 / 0.5 = 400, and the hive three times that.
    gun.gear_type = gear;
    ReplaceRows<GearData>({gun});
    EXPECT_THAT(GetGearDps(gear, BigNumber(100)), IsAbout(expected)) << EnumName(gear);
  }
}

TEST_F(BalancingTest, DiggerOptionsGrowWithLevelAndGrade) {
  ReplaceRows<DiggerData>({{.index = 1, .gear_type = Gear::Saw, .digger_type = E_DiggerType::Saw_A}});
  const struct {
    int grade, level;
    Option option;
    // The last row adds up the grade's share of 7.8 and the level's shares, 9.48 in all.
    double sum;
  } cases[] = {{0, 3, Option::Inc_Fever_Point, 0.33},
               {1, 0, Option::Saw_Power_Up, 1.95},
               {2, 10, Option::Worker_Exp_Up, 0.25},
               {4, 13, Option::Saw_Power_Up, 7.8 + 1.45 + 0.20 + 0.01 + 0.02}};
  for (const auto& c : cases) {
    record.DiggerList = {{.Index = 1, .Level = c.level, .Grade = c.grade, .IsUnlock = true}};
    EXPECT_THAT(GetDiggerOptionValueSum(E_DiggerType::Saw_A, c.option), IsAbout(c.sum));
  }
  // The digger of the last case is still in the record, so this is 100 * (1 + 9.48). It is
  // unlocked but not equipped, and still counts; a gear without a digger stays at 100.
  EXPECT_THAT(GetGearAtk(Gear::Saw), IsAbout(1048));
  EXPECT_EQ(GetGearAtk(Gear::Ball), 100);
}

TEST_F(BalancingTest, PlanetWeaponsAddTheirStepsAndTheirQuests) {
  using enum E_PlanetWeaponQuestRewardType;
  ReplaceRows<PlanetWeaponQuestData>(
      {{.index = 1, .level = 1, .reward_type = PWQ_All_Power_Up, .reward_value = 0.1f},
       {.index = 2, .level = 2, .reward_type = PWQ_GasGun_Power_Up, .reward_value = 0.2f},
       {.index = 3, .level = 3, .reward_type = PWQ_Worker_Exp_Up, .reward_value = 0.5f},
       {.index = 4, .level = 4, .reward_type = PWQ_All_Power_Up, .reward_value = 9}});
  // Quests up to level 3 count, so the 9 of the fourth must not show.
  record.PlanetWeaponQuestLevel = 3;
  record.PlanetWeapons[Gear::GasGun] = {.GearType = Gear::GasGun, .Level = 4, .Grade = 1};
  EXPECT_THAT(GetPlanetWeaponOptionValueSum(Gear::GasGun).speed, IsAbout(0.08));
  // The gas gun has 2.3 and 0.6 from its own grade and level, and 0.1 + 0.2 from the quests. The
  // hive gets only the 0.1 meant for all weapons.
  EXPECT_THAT(GetGearAtk(Gear::GasGun), IsAbout(100 * (1 + 2.3 + 0.6 + 0.3)));
  EXPECT_THAT(GetGearAtk(Gear::Hive), IsAbout(110));
  // The plain 40 grows by the quest's half.
  EXPECT_EQ(GetEarningExp(), 60);
}

TEST_F(BalancingTest, WorkersGainFromCardsDiggersAndModules) {
  // The values with nothing equipped come first, as the ones below are measured against them.
  EXPECT_EQ(GetEarningExp(), 40);
  EXPECT_EQ(GetWorkerMvs(), 2);
  EXPECT_EQ(GetFeverPoint(), 50);

  ReplaceRows<BoardModuleData>({{.index = 1, .type = E_BoardModuleType::Floor, .grade = 2, .module_value = 0.1f}});
  ReplaceRows<DiggerData>({{.index = 1,
                            .option_c = Option::Inc_Fever_Point,
                            .option_c_value = 0.33f,
                            .equip_d = Option::Worker_Speed_Up,
                            .equip_d_value = 0.1f}});
  record.BoardModuleList = {{.Uid = "floor", .Index = 1, .Level = 11}};
  record.EquippedBoardModule[E_BoardModulePartsType::Floor] = "floor";
  record.DiggerList = {{.Index = 1, .Grade = 1, .IsEquip = true}};
  run.Take(Skill::Worker_Speed_Up);
  run.Take(Skill::Worker_Upgrade_A);
  // The card's 0.25, the digger's 0.1 and the floor module's 0.15 at level 11 share in the base
  // speed of 2. The upgrade card adds a flat 1 after that, giving 4.
  EXPECT_THAT(GetWorkerMvs(), IsAbout((0.25 + 0.1 + 0.15) * 2 + 2 + 1));
  EXPECT_EQ(GetEarningExp(), 80);
  // 50 * 1.33 is 66.5, of which whole points count.
  EXPECT_EQ(GetFeverPoint(), 66);
}

TEST_F(BalancingTest, ExperiencePerLevel) {
  const struct {
    Mode mode;
    int level, exp;
  } cases[] = {{Mode::Stage, 1, 150},           {Mode::Stage, 2, 210},   {Mode::Stage, 3, 260},
               {Mode::Stage, 6, 380},           {Mode::Event_A, 1, 120}, {Mode::Dungeon_A, 1, 200},
               {Mode::Adventure_Boss_A, 4, 350}};
  for (const auto& c : cases) {
    // The run has to be entered first: level 1 takes 150 in a stage, 120 in an event and 200 in a
    // dungeon.
    EnterRun(c.mode);
    EXPECT_EQ(GetMaxExp(c.level), c.exp);
  }
}

TEST_F(BalancingTest, MiningPaysByTheMinuteUpToTwoHours) {
  MoveTo(0, 2, 1);
  // No start time is recorded yet, which must not be read as an endless wait.
  EXPECT_EQ(GetMiningStarCoinAmount(false), 0) << "not started";
  EXPECT_FALSE(Conditions::IsCanReceiveOfflineReward());
  for (const auto& [minutes, coins] :
       std::map<double, int>{{-5, 0}, {30.9, 120}, {119.99, 476}, {120, 480}, {500, 480}}) {
    record.OfflineRewardDate = TimeSystem::GetCurTime().AddMinutes(-minutes);
    EXPECT_EQ(GetMiningStarCoinAmount(false), coins) << minutes;
    EXPECT_EQ(Conditions::IsCanReceiveOfflineReward(), minutes >= 120) << minutes;
  }
  MoveTo(7, 1, 1);
  // The start time is still 500 minutes back from the last round of the loop, so the full two
  // hours are paid.
  EXPECT_EQ(GetMiningStarCoinAmount(true), 10 * 120 * 12.25);
  EXPECT_EQ(GetMiningPlanetCoinAmount(), 202);
}

TEST_F(BalancingTest, StageAndDungeonRewards) {
  ReplaceRows<RewardData>({{1, Item::Coin_A, 10},
                           {2, Item::Coin_B, 10},
                           {3, Item::Crystal, 10},
                           {1001, Item::Coin_A, 500},
                           {1002, Item::Warp_Card, 30},
                           {1003, Item::Coin_B, 100}});
  EXPECT_EQ(GetStageClearRewardAmount(1, 1, 1), 40);
  MoveTo(1, 1, 1);
  // The parts for chapter, stage and level are added before the multiplication, which gives 1480.
  EXPECT_EQ(GetStageClearRewardAmount(1, 3, 2), (20 + 300 + 50) * 4);
  EXPECT_EQ(GetStageClearRewardAmount(2, 3, 2), 120);
  EXPECT_EQ(GetStageClearRewardAmount(3, 3, 2), 10);

  const struct {
    int floor, coins, skipCoins;
    Item firstItem;
    int firstAmount;
  } floors[] = {{1, 500, 400, Item::Coin_B, 100},
                {5, 900, 800, Item::Coin_B, 900},
                {6, 1000, 900, Item::Warp_Card, 30},
                {9, 1300, 1200, Item::Warp_Card, 39}};
  for (const auto& f : floors) {
    player.GetGameRecord(Mode::Dungeon_A).Level = f.floor;
    EXPECT_EQ(GetRewardCoinAmountDungeonA(false), f.coins);
    EXPECT_EQ(GetRewardCoinAmountDungeonA(true), f.skipCoins);
    EXPECT_THAT(GetFirstClearRewardAmountDungeonA(), testing::FieldsAre(f.firstItem, f.firstAmount));
  }
}

TEST_F(BalancingTest, UpgradeCosts) {
  const struct {
    int grade, level;
    Item item;
    // Steps from level 6 to 9 are paid in Coin_B and the one at level 10 in Coin_A again, so item
    // and amount are checked together.
    int amount;
  } weaponSteps[] = {{3, 0, Item::Coin_A, 1000}, {0, 2, Item::Coin_A, 1500}, {2, 5, Item::Coin_A, 5000},
                     {2, 6, Item::Coin_B, 1250}, {5, 9, Item::Coin_B, 3500}, {1, 10, Item::Coin_A, 30000}};
  for (const auto& s : weaponSteps) {
    EXPECT_THAT(GetPlanetWeaponLevelUpCost(s.grade, s.level), testing::FieldsAre(s.item, s.amount));
  }
  // Each entry is grade, level and copies. The price changes its rule at level 10: it jumps from
  // 65 to 500 at grade 3, but drops from 70 to 50 at grade 4.
  const int diggerSteps[][3] = {{0, 0, 5}, {3, 9, 65}, {3, 10, 500}, {4, 9, 70}, {4, 10, 50}, {4, 12, 60}};
  for (const auto& [grade, level, copies] : diggerSteps) EXPECT_EQ(GetDiggerCostWhatEver(grade, level), copies);

  EXPECT_EQ(GetBoardModuleLevelUpCost(1), 5);
  EXPECT_EQ(GetBoardModuleLevelUpCost(10), 11);
  // By this level the cost no longer fits an int, so a caller must keep the wider type it is
  // returned in.
  EXPECT_GT(GetBoardModuleLevelUpCost(219), std::numeric_limits<int>::max());
}

TEST_F(BalancingTest, AStoredSeedFixesAWholeDrawWhereverTheSharedGeneratorStands) {
  // The least and greatest number of copies for each tier, from tier 0 up.
  const std::pair<int, int> counts[] = {{1, 10}, {11, 20}, {21, 50}, {51, 100}};
  std::map<int, DiggerPull> firstOfTier;
  std::map<int, int> rolls;
  std::map<int, int> moduleGrades;
  for (int seed = 0; seed < 2000; ++seed) {
    // Puts the shared generator somewhere else each time but the stored seeds at the same value.
    // They are set again before each draw, so a draw that moves them on can't affect the next.
    const auto drawAfter = [&](int sharedSeed) {
      Random::Seed(sharedSeed);
      record.RandomSeeds = {seed, seed};
      return std::pair(GetDiggerGacha(), GetBoardGacha());
    };
    const auto [pull, module] = drawAfter(seed * 7 + 1);
    const auto [again, sameModule] = drawAfter(seed * 13 + 5);
    ASSERT_THAT(again, testing::FieldsAre(pull.diggerIndex, pull.tier, pull.count)) << "seed " << seed;
    ASSERT_EQ(sameModule, module) << "seed " << seed;
    firstOfTier.try_emplace(pull.tier, pull);
    ++rolls[pull.tier];
    ++moduleGrades[BoardModuleData::BoardModuleDataMap.at(module).grade];
  }
  // The shares are 40, 35, 20 and 5 percent of 2000 draws. The seeds are the same in each run, so
  // the counts are too, and the margin only allows for chance within this one sample.
  for (const auto& [tier, expected] : std::map<int, int>{{0, 800}, {1, 700}, {2, 400}, {3, 100}}) {
    EXPECT_NEAR(rolls[tier], expected, 60);
    EXPECT_GE(firstOfTier[tier].count, counts[tier].first);
    EXPECT_LE(firstOfTier[tier].count, counts[tier].second);
    EXPECT_TRUE(DiggerData::DiggerDataMap.at(firstOfTier[tier].diggerIndex).is_in_gacha_pool);
  }
  EXPECT_NEAR(moduleGrades[2], 100, 35) << "5% of draws are of grade 2";
  EXPECT_EQ(moduleGrades[3], 0) << "only merges make grade 3";
}

TEST_F(BalancingTest, EventTickets) {
  EXPECT_EQ(GetOneTimeEventTicketAmount(Mode::Stage, 1, false), 0) << "the event is closed";
  MoveTo(0, 2, 4);
  EXPECT_EQ(GetOneTimeEventTicketAmount(Mode::Stage, 1, true), 40);
  // For a dungeon the floor reached decides the amount, and the share of the run completed scales
  // it.
  player.GetGameRecord(Mode::Dungeon_A).Level = 5;
  EXPECT_EQ(GetOneTimeEventTicketAmount(Mode::Dungeon_A, 0.5f, false), 12);
  EXPECT_EQ(GetOneTimeEventTicketAmount(Mode::Dungeon_A, 1, true), 22);
  MoveTo(1, 1, 1);
  // 0.7f lies slightly below 0.7. A double keeps that difference and loses a ticket when the
  // fraction is cut off, while a float product rounds up to the whole number first.
  EXPECT_EQ(GetOneTimeEventTicketAmount(Mode::Stage, 0.7f, false), 42) << "41 in double precision";
}

TEST_F(BalancingTest, TheCatchUpBonusStaysBetweenNothingAndDouble) {
  const struct {
    std::array<int, 3> start, now;
    double bonus;
  } cases[] = {
      {{0, 4, 2}, {0, 5, 2}, 0.36}, {{8, 2, 6}, {8, 3, 2}, 0.5}, {{8, 2, 6}, {9, 1, 1}, 1}, {{0, 6, 6}, {0, 7, 1}, 0}};
  for (const auto& [start, now, bonus] : cases) {
    MoveTo(now[0], now[1], now[2]);
    SetStart(*player.GetOneTimeRecord(), start[0], start[1], start[2]);
    EXPECT_THAT(GetOneTimeBonusValue(), IsAbout(bonus));
  }
}

TEST_F(BalancingTest, AStrongGunSkipsTheEventsFirstBlocks) {
  // The gun does 600 damage in a second and a half.
  const struct {
    float hp;
    int block, score;
  } cases[] = {{600, 0, 0}, {570, 20, 24250}, {568, 21, 25462}, {340, 30, 36375}, {1, 50, 60625}};
  for (const auto& c : cases) {
    ground.hp = c.hp;
    ReplaceRows<GroundData>({ground});
    EXPECT_EQ(FindOneTimeEventSkipBlockIndex(), c.block);
    EXPECT_EQ(GetScoreWhenSkipOneTimeEvent(), c.score);
    // Twenty blocks are still too few for the skip to be offered; 21 are enough.
    EXPECT_EQ(IsCanSkipFrontStepOneTimeEvent(), c.block > 20);
  }
}

TEST_F(BalancingTest, PaidEventDiggersGrowWithPurchasesOfEarlierSeasons) {
  ReplaceRows<RewardData>({{1, Item::Digger_Event_A, 10}, {2, Item::Coin_B, 10}});
  ReplaceRows<PriceData>({{1, E_PriceType::RealMoney}, {2, E_PriceType::Free}});
  const StoreData paid{.index = 5, .price_idx_crystal = 1, .price_idx = 1};
  MoveTo(0, 3, 1);
  const DateTime start = player.GetOneTimeRecord()->StartDate;
  // Bought a day before the season began, so it raises the paid diggers from 10 to 23. The same
  // purchase an hour after the start leaves them at 10, as do the other reward and the free offer.
  record.PurchaseList = {{5, 1, start.AddDays(-1)}};
  EXPECT_EQ(GetOneTimeReward(paid, 1).amount, 23);
  EXPECT_EQ(GetOneTimeReward(paid, 2).amount, 10);
  EXPECT_EQ(GetOneTimeReward({.index = 5, .price_idx_crystal = 2, .price_idx = 2}, 1).amount, 10);
  record.PurchaseList = {{5, 1, start.AddHours(1)}};
  EXPECT_EQ(GetOneTimeReward(paid, 1).amount, 10);
}

TEST_F(BalancingTest, TheShipsLevelsAndTheMasterPassHelpTheAdventure) {
  using enum E_AdventureSkillType;
  ReplaceRows<SpaceShipLevelData>({{1, 1, 0, ReduceAdventureDur, 0.15f},
                                   {2, 2, 0, IncMaxAdventureEnergy, 0.5f},
                                   {3, 3, 0, IncMaxAdventureEnergy, 9}});
  MoveTo(0, 5, 1);
  // At level 2 the rows of levels 1 and 2 count together, while the 9 of level 3 must stay out.
  // Energy becomes 100 * 1.5, and the ship alone would bring the duration to 85 before the pass
  // lowers it to 68.
  player.GetAdventureRecord()->SpaceShip.Level = 2;
  player.GetAdventurePassRecord()->PassPurchaseType = E_PassPurchaseType::Master;
  EXPECT_EQ(GetAdventureMaxEnergy(), 150);
  EXPECT_EQ(GetDuration({.duration = 100}), 68);
}

TEST_F(BalancingTest, ValuesOutsideTheTablesAreHeldWithinThem) {
  // Level and grade far above the tables count as their highest rows, giving 1480. The unknown
  // digger and the module that is no longer there add nothing, so the workers keep their plain
  // speed.
  record.PlanetWeapons[Gear::Hive] = {.GearType = Gear::Hive, .Level = 9999, .Grade = 9999};
  record.DiggerList = {{.Index = -4, .Level = 3, .Grade = 3, .IsUnlock = true, .IsEquip = true}};
  record.EquippedBoardModule[E_BoardModulePartsType::Floor] = "gone";
  EXPECT_THAT(GetGearAtk(Gear::Hive), IsAbout(100 * (1 + 6 * 2.3)));
  EXPECT_EQ(GetWorkerMvs(), 2);
  // A grade too high or too low is treated as the nearest one in the table, so both calls still
  // return a price.
  EXPECT_EQ(GetPlanetWeaponLevelUpCost(77, 10).amount, 150000);
  EXPECT_EQ(GetPlanetWeaponLevelUpCost(-1, 3).amount, 2500);
  EXPECT_EQ(GetDiggerOptionValueByLevel(-1, Option::Saw_Power_Up), 0.1f);

  // Floor 0 counts as floor 1, which leaves the ground at its plain 100.
  player.GetGameRecord(Mode::Dungeon_A).Level = 0;
  EXPECT_EQ(GetGroundMaxHp(ground, Mode::Dungeon_A), 100);
  // Far beyond any table the hit points must go on growing and not wrap round to something small
  // or negative.
  MoveTo(5000, 1, 1);
  EXPECT_GT(GetGroundMaxHp(ground), 1e38);
}

}  // namespace
}  // namespace velkaro

// Checks the shipped tables, texts and icons against each other and against what the code takes for granted.
// What needs the whole game to check is in AssetNamesTest.cpp.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "base/Enum.h"
#include "engine/assets/Art.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/TableLoader.h"
#include "platform/Folders.h"
#include "platform/Localization.h"

namespace velkaro {
namespace {

using Indexes = std::vector<int>;
using testing::Contains;
using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

// Both ends are included, so Range(0, 7) gives eight numbers. A first above last gives an empty
// list.
Indexes Range(int first, int last) {
  Indexes range;
  for (int index = first; index <= last; ++index) range.push_back(index);
  return range;
}

// List defaults to Indexes because a braced list such as {1, 2} has no type to deduce. Containers
// from Const are deduced as usual.
template <class Row, class List = Indexes>
void ExpectRows(const List& indexes, std::string_view namedBy = "the code") {
  for (int index : indexes) {
    // EXPECT rather than ASSERT, so that one run reports all the missing rows of a list.
    EXPECT_TRUE(Row::Map().contains(index)) << Row::kSheetName << " lacks row " << index << ", named by " << namedBy;
  }
}

template <class Row>
std::string NameOf(const Row& row) {
  return fmt::format("{} {}", Row::kSheetName, row.index);
}

/// The members that name something, leaving out `None` and the markers of ranges.
template <class E>
std::vector<E> RealMembers() {
  auto members = EnumValues<E>();
  std::erase_if(members, [](E member) {
    // Filters by name because range markers are ordinary members of the enum and can share a
    // number with a real one.
    const std::string name = EnumName(member);
    return name == "None" || name.ends_with("_Start") || name.ends_with("_End");
  });
  return members;
}

// Takes a pointer to the column, so one check serves any table keyed by an enum. A count of 0 is a
// missing row and 2 a duplicate.
template <class Row, class E>
void ExpectOneRowEach(E Row::* column) {
  for (E member : RealMembers<E>()) {
    EXPECT_EQ(Row::List().Where(column, member).size(), 1u) << Row::kSheetName << " rows for " << EnumName(member);
  }
}

/// The column counts 1, 2, 3... over the rows that `matches` accepts, and there is at least one.
template <class Row, class Predicate>
void ExpectCountsUp(int Row::* column, Predicate matches) {
  // Rows are taken in table order. With 1, 2, 4, 5 the third row is compared with 3 and the fourth
  // with 4, so a gap is reported at each row after it too.
  int expected = 0;
  for (const Row* row : Row::List().Where(matches)) EXPECT_EQ(row->*column, ++expected) << NameOf(*row);
  // A filter that accepts nothing would otherwise pass without comparing a single row.
  EXPECT_GT(expected, 0) << Row::kSheetName;
}

template <class Row>
void ExpectCountsUp(int Row::* column) {
  ExpectCountsUp(column, [](const Row&) { return true; });
}

class ContentTest : public testing::Test {
 protected:
  // Loads the tables once for the whole suite. The tests share them, so they must only read them.
  static void SetUpTestSuite() { TableLoader::LoadAllNow(DefaultAssetsFolder() / "data" / "GameData"); }

  /// Each kind of asset has one of these. `key` is a format, filled with the remaining arguments.
  void ExpectTerm(std::string_view key, const auto&... values) {
    // The key arrives as an argument, so its format cannot be checked at compile time. A malformed
    // one throws when the test runs.
    const std::string term = fmt::format(fmt::runtime(key), values...);
    EXPECT_TRUE(english.Has(term)) << "no term " << term;
  }
  static void ExpectSprite(std::string_view key, const auto&... values) {
    const std::string path = fmt::format(fmt::runtime(key), values...);
    EXPECT_TRUE(FindArt(path)) << "no sprite " << path;
  }

  // Built anew for each test, as the framework makes a fresh fixture every time. ExpectTerm needs
  // it and so is not static, unlike ExpectSprite.
  Localization english{DefaultAssetsFolder() / "text", "en"};
};

TEST_F(ContentTest, EveryReferenceNamesARow) {
  for (const auto& row : StageData::List()) {
    ExpectRows<EnemyData>(row.enemy_list, NameOf(row));
    // A boss of 0 means that the level has none, so there is no row to look for.
    if (row.boss != 0) ExpectRows<EnemyData>({row.boss}, NameOf(row));
    ExpectRows<RewardData>(row.reward_list, NameOf(row));
  }
  for (const auto& row : StoreData::List()) {
    ExpectRows<RewardData>(row.reward_list, NameOf(row));
    ExpectRows<PriceData>({row.price_idx, row.price_idx_crystal}, NameOf(row));
  }
  // A guide step has a reward of its own besides those of its quests, found by adding the group to
  // 204000: group 3 needs row 204003.
  for (const auto& row : QuestData::List()) ExpectRows<RewardData>({row.reward_idx, 204000 + row.group}, NameOf(row));
  for (const auto& row : PassData::List()) {
    ExpectRows<RewardData>({row.reward_n, row.reward_e, row.reward_m}, NameOf(row));
  }
  for (const auto& row : EventOneTimeData::List()) ExpectRows<StoreData>({row.store_idx}, NameOf(row));
  for (const auto& row : AdventueObjectData::List()) ExpectRows<RewardData>(row.reward_list, NameOf(row));
  for (const auto& row : AdventureQuestData::List()) ExpectRows<RewardData>({row.reward}, NameOf(row));
  // The gear column is followed for weapon modules alone; the other types are left out of the
  // check.
  for (const auto* row : BoardModuleData::List().Where(&BoardModuleData::type, E_BoardModuleType::Weapon)) {
    ExpectRows<GearData>({row->gear_index}, NameOf(*row));
  }
}

TEST_F(ContentTest, RowsNamedByTheCodeExist) {
  using namespace Const;
  // Numbers written in code leave no reference in the tables for the test above to follow, so they
  // are listed here by hand and have to be kept in step with the code.
  ExpectRows<EnemyData>(Range(200001, 200005));
  ExpectRows<EnemyData>({ADVENTURE_SNAKE_BODY_IDX, 301003});
  ExpectRows<ProjectileData>(Range(1, 13));
  ExpectRows<ProjectileData>(Range(1001, 1005));
  ExpectRows<DiggerData>({1, 2, 3, 4, 5, 6, 8, 18, 21, 100001, 100002, 100003});

  ExpectRows<RewardData>({NEXT_GALAXY_REWARD_IDX, 301, FC_DAILY_REWARD_COIN_IDX, FC_DAILY_REWARD_WARP_CARD_IDX,
                          DUNGEON_A_REWARD_IDX, DUNGEON_A_FIRST_CLEAR_REWARD_IDX_BEFORE_5F,
                          DUNGEON_A_FIRST_CLEAR_REWARD_IDX_AFTER_5F, UPDATE_REWARD_IDX});
  ExpectRows<RewardData>(FIRST_PURCHASE_REWARDS_FOR_CRYSTAL);
  ExpectRows<RewardData>(ONE_TIME_RANK_GRADE_REWARD);
  for (int group : {1, 2}) {
    // Two groups with eight tiers each, 0 to 7, make sixteen lists of rewards to look up.
    for (int tier : Range(0, 7)) ExpectRows<RewardData>(GetEventRankReward(group, tier));
  }

  ExpectRows<StoreData>({100001, 102001, 104001, 104002, 105001, 901007, 901707, DIGGER_LIMITED_PACKAGE_1_IDX,
                         DIGGER_LIMITED_PACKAGE_2_IDX, CHRONO_DRAGON_PACKAGE_IDX, ADVENTURE_PASS_ELITE_STORE_IDX,
                         ADVENTURE_PASS_MASTER_STORE_IDX, ADVENTURE_PASS_MASTER_DISCOUNT_STORE_IDX,
                         AD_SKIP_FINAL_REWARD_IDX, AD_SKIP_ADVANCED_FINAL_REWARD_IDX});
  ExpectRows<StoreData>(AD_SKIP_PACKAGE_LIST);
  ExpectRows<StoreData>(AD_SKIP_PACKAGE_ADVANCED_LIST);

  EXPECT_TRUE(ConstData::List().Find(&ConstData::key, "ad_worker"));
  for (const char* key : {"is_show_ad_worker", "is_spd_btn_gray"}) {
    // Exactly one row per key, so that a lookup by key cannot be ambiguous.
    EXPECT_THAT(DefineData::List().Where(&DefineData::key, key), SizeIs(1)) << key;
  }
}

TEST_F(ContentTest, EveryKindHasOneRow) {
  ExpectOneRowEach(&GroundData::ground_type);
  ExpectOneRowEach(&GearData::gear_type);
  ExpectOneRowEach(&SkillData::skill_type);
  ExpectOneRowEach(&DiggerData::digger_type);
  ExpectOneRowEach(&AdventueObjectData::type);
}

TEST_F(ContentTest, StagesFormOneGalaxyAndEveryOtherModeHasARow) {
  int point = 0;
  for (const auto* row : StageData::List().Where(&StageData::mode, E_GameMode::Stage)) {
    // Stage points number the levels in one run, so comparing them with a counter catches a level
    // that is missing, doubled or out of order.
    EXPECT_EQ(Const::GetStagePoint(row->chapter, row->stage, row->level), ++point) << NameOf(*row);
    EXPECT_EQ(row->index == 1, point == 1) << "row 1 is the first level, whose goal the code fixes";
  }
  // A table cut off at its end would still count up without a gap, so the total is checked as
  // well.
  EXPECT_EQ(point, Const::MAX_STAGE * Const::MAX_STAGE_LEVEL);

  for (E_GameMode mode : RealMembers<E_GameMode>()) {
    const auto* first = StageData::List().Find(&StageData::mode, mode);
    // The null check comes first, so a mode without any row fails here instead of crashing.
    EXPECT_TRUE(first && first->stage == 1 && first->level == 1) << EnumName(mode);
  }
}

TEST_F(ContentTest, EveryRunCanBeFinished) {
  for (const auto& row : GroundData::List()) EXPECT_GT(row.hp, 0) << NameOf(row);
  for (const auto& row : GearData::List()) EXPECT_TRUE(row.delay > 0 && row.atk_mult > 0) << NameOf(row);
  for (const auto& row : EnemyData::List()) {
    EXPECT_TRUE(row.hp > 0 && row.delay > 0) << NameOf(row);
    // Which enemies stand on the ground is told by their key: the "Enemy_" ones do, except the
    // jellyfish, and the column has to agree in both directions.
    const bool ridesARow = row.addr_key.starts_with("Enemy_") && row.addr_key != "Enemy_JellyFish";
    EXPECT_EQ(row.is_on_ground, ridesARow) << NameOf(row);
  }
  for (const auto& row : StageData::List()) {
    if (row.boss == 0) continue;
    // With a goal of 50 the boss has to appear before 46.
    EXPECT_LT(row.boss_spawn_point, row.goal - 4) << NameOf(row) << ": the ground ends above its boss";
    const bool isUnkillable = EnemyData::Map().at(row.boss).addr_key == "Boss_Spider";
    // Works both ways: a boss level of Dungeon_A must have the spider, and a boss level of another
    // mode must not, as it could never be won there.
    EXPECT_EQ(isUnkillable, row.mode == E_GameMode::Dungeon_A) << NameOf(row);
  }
}

TEST_F(ContentTest, WeaponsReachTheGround) {
  // at() throws for an unknown projectile, so a missing row fails the test rather than counting as
  // range 0.
  const auto range = [](int projectile) { return ProjectileData::Map().at(projectile).range; };
  EXPECT_GE(range(1), 12) << "guns open fire 12 above their target";
  EXPECT_GE(range(1001), 12) << "guns open fire 12 above their target";
  EXPECT_GT(range(3), 20.4f) << "a missile appears that far from its launcher";
  EXPECT_GT(range(13), 12) << "gas appears that far from its gun, and out of range it would skip its contact hit";
  EXPECT_LE(GearData::List().Get(&GearData::gear_type, E_GearType::FeverModeDrill).delay, 0.04f);
}

TEST_F(ContentTest, SkillCardsCanAlwaysBeDrawn) {
  // The draw offers an upgrade at 4, 10 and 14 picks of a gear, and a gear has only two.
  constexpr int kMostPicks = 14;
  for (const auto& gear : GearData::List()) {
    int picks = 0;
    for (const auto* skill : SkillData::List().Where(&SkillData::gear_type, gear.gear_type)) {
      // Adds up the highest level of each of the gear's cards, which is the number of times that
      // gear can be picked.
      picks += skill->max_level;
      // The underscore belongs to the comparison: without it, a gear whose name begins another
      // gear's name would accept that one's skills.
      EXPECT_TRUE(EnumName(skill->skill_type).starts_with(EnumName(gear.gear_type) + '_')) << NameOf(*skill);
      EXPECT_EQ(skill->skill_category,
                IsPlanetWeapon(gear.gear_type) ? E_SkillCategory::PlanetWeapon : E_SkillCategory::DefaultWeapon)
          << NameOf(*skill);
    }
    EXPECT_LE(picks, kMostPicks) << EnumName(gear.gear_type);
  }

  // The first game's script only moves on when a gear's card is taken.
  ExpectRows<SkillData>({2, 7, 30, 31, 32});
  for (int recommended : {6, 1, 11}) {
    const auto& skill = SkillData::Map().at(recommended);
    EXPECT_NE(skill.gear_type, E_GearType::Worker);
    EXPECT_EQ(skill.skill_type, GetAddSkillType(skill.gear_type));
  }
}

TEST_F(ContentTest, CollectionsCanBeDrawnAndCompleted) {
  // One digger in the pool is enough for the draw to have something to give.
  EXPECT_TRUE(DiggerData::List().Find(&DiggerData::is_in_gacha_pool, true));
  for (const auto& row : DiggerData::List()) {
    EXPECT_EQ(SkillData::List().Get(&SkillData::skill_type, row.equip_s).skill_category, E_SkillCategory::DefaultWeapon)
        << NameOf(row);
  }

  std::set<int> grades;
  for (const auto& row : BoardModuleData::List()) {
    grades.insert(row.grade);
    for (E_BoardModuleType type : EnumValues<E_BoardModuleType>()) {
      // Counts the parts that share this row's set and grade, type by type. A complete set has one
      // of each, so both a missing part and a doubled one fail.
      const auto isPart = [&](const auto& part) {
        return part.set == row.set && part.grade == row.grade && part.type == type;
      };
      EXPECT_THAT(BoardModuleData::List().Where(isPart), SizeIs(1)) << EnumName(type) << " of set " << row.set;
    }
  }
  // Compared as a whole set, so a grade outside 1 to 3 fails just as a missing one does.
  EXPECT_EQ(grades, (std::set{1, 2, 3}));

  // The highest count that play can reach for each type. A quest that asks to get 7 weapons would
  // never complete, because there are 6. A type not listed here makes at() throw.
  const std::map<E_PlanetWeaponQuestType, int> reachable{{E_PlanetWeaponQuestType::Get, 6},
                                                         {E_PlanetWeaponQuestType::Upgrade, 360},
                                                         {E_PlanetWeaponQuestType::Evolve, 30}};
  for (const auto& row : PlanetWeaponQuestData::List()) EXPECT_LE(row.count, reachable.at(row.type)) << NameOf(row);
}

TEST_F(ContentTest, LaddersHaveNoGapsOrDeadEnds) {
  ExpectCountsUp(&QuestData::index);
  ExpectCountsUp(&PlanetWeaponQuestData::level);
  ExpectCountsUp(&SpaceShipLevelData::level);
  ExpectCountsUp(&PassData::level, [](const PassData& row) { return row.group == 1; });
  EXPECT_GE(PassData::List().back().level, 50) << "the pass's buy card previews level 50";
  for (int group : {1, 2}) {
    ExpectCountsUp(&EventOneTimeData::floor, [=](const EventOneTimeData& row) { return row.group == group; });
  }
  for (const auto& row : EventOneTimeData::List()) {
    // The last two digits of the store row repeat the floor, so a row ending in 07 belongs to
    // floor 7. This can hold only up to floor 99.
    EXPECT_EQ(row.store_idx % 100, row.floor) << NameOf(row);
    EXPECT_EQ(StoreData::Map().at(row.store_idx).purchase_limit, 0) << NameOf(row) << " is bought again each season";
  }

  // Has to come before the lines below, which take the last row's group as the highest one.
  EXPECT_TRUE(std::ranges::is_sorted(QuestData::List(), {}, &QuestData::group));
  const QuestData& last = QuestData::List().back();
  for (int group : Range(1, last.group)) {
    // Also catches a skipped group, whose count would be 0.
    EXPECT_THAT(QuestData::List().Where(&QuestData::group, group), SizeIs(Ge(2))) << "guide step " << group;
  }
  EXPECT_TRUE(last.type != E_QuestType::Watch_Ads && last.type != E_QuestType::Accept_Notification)
      << "its red dot would never go out";
  for (const auto* row :
       AdventureQuestData::List().Where(&AdventureQuestData::category, E_AdventureQuestCategory::PASS)) {
    EXPECT_NE(row->type, E_AdventureQuestType::Adventure_Ship_Level) << NameOf(*row) << " would never complete";
  }
}

TEST_F(ContentTest, RewardsAndProductsCanBeGranted) {
  auto grantable = RealMembers<E_ItemType>();
  // It shares its number with the marker of its range, which the item ledger ignores.
  std::erase(grantable, E_ItemType::PlanetWeapon_Hive);
  for (const auto& row : RewardData::List()) {
    EXPECT_THAT(grantable, Contains(row.type)) << NameOf(row);
    EXPECT_GT(row.amount, 0) << NameOf(row);
  }

  // Without a crystal product, the check on that category in the loop below would never run.
  EXPECT_TRUE(StoreData::List().Find(&StoreData::category, E_StoreCategory::Crystal));
  for (const auto& row : StoreData::List()) {
    SCOPED_TRACE(NameOf(row));
    // Has to stop here when it fails, because front() on an empty list is undefined behaviour.
    ASSERT_FALSE(row.reward_list.empty());
    // Reads as an implication: a product that resets must have a limit of one, while one that
    // never resets may have any limit.
    EXPECT_TRUE(row.reset_type == E_ResetType::Never || row.purchase_limit == 1) << "the purchase count never resets";
    if (PriceData::Map().at(row.price_idx).price_type == E_PriceType::RealMoney) EXPECT_NE(row.aos_sku, "");
    if (row.category == E_StoreCategory::Crystal) {
      EXPECT_EQ(RewardData::Map().at(row.reward_list.front()).type, E_ItemType::Crystal);
    }
    if (row.category == E_StoreCategory::Package) {
      // A package needs an in-game price beside its main one, and that second price must be paid
      // in items.
      EXPECT_EQ(PriceData::Map().at(row.price_idx_crystal).price_type, E_PriceType::Item);
    }
  }
}

TEST_F(ContentTest, EverythingHasAnIcon) {
  // Enum values are formatted as their names, so Crystal looks for "Item/Item_Crystal". Renaming a
  // member therefore means renaming its sprite.
  for (E_ItemType item : RealMembers<E_ItemType>()) ExpectSprite("Item/Item_{}", item);
  for (const char* drop : {"Exp", "Life"}) ExpectSprite("Item/Item_{}", drop);
  for (const auto& row : GearData::List()) {
    ExpectSprite("Gear/{}", row.gear_type);
    // Planet weapons need a second picture under the W_ prefix, besides the one that each gear
    // has.
    if (IsPlanetWeapon(row.gear_type)) ExpectSprite("Gear/W_{}", row.gear_type);
  }
  for (const auto& row : SkillData::List()) ExpectSprite("Skill/{}", row.skill_type);
  for (const auto& row : PlanetWeaponQuestData::List()) ExpectSprite("Skill/{}", row.reward_type);
  for (E_ContentsOpenType kind : RealMembers<E_ContentsOpenType>()) ExpectSprite("Contents/{}", kind);
  for (int stage : Range(1, Const::MAX_STAGE)) {
    ExpectSprite("Planet/Planet_0_{}", stage);
    ExpectSprite("Planet/Icon_Planet_0_{}", stage);
  }
}

TEST_F(ContentTest, EverythingHasItsTerms) {
  for (E_ItemType item : RealMembers<E_ItemType>()) {
    ExpectTerm("Name/{}", item);
    // Items that stand for a digger need a name but no description.
    if (!EnumName(item).starts_with("Digger_")) ExpectTerm("Desc/{}", item);
    if (EnumName(item).starts_with("Chip_")) ExpectTerm("Desc/Gear_Power_{}", GetGearType(item));
  }
  for (const auto& row : GearData::List()) {
    ExpectTerm("Name/{}", row.gear_type);
    if (!IsPlanetWeapon(row.gear_type)) continue;
    // The two option texts are looked up by fixed suffixes, so a planet weapon needs both even if
    // its other texts exist.
    for (const char* key : {"Desc/{}", "Desc/Desc_{}", "Desc/Desc_{}Option_A", "Desc/Desc_{}Option_B"}) {
      ExpectTerm(key, row.gear_type);
    }
  }
  for (const auto& row : SkillData::List()) {
    ExpectTerm("Name/{}", row.skill_type);
    // A description that contains "{0}" has the skill's value filled in, so a value of 0 is an
    // error there but fine in a text without the placeholder.
    const bool showsValue = english.Get("Desc/" + EnumName(row.skill_type)).find("{0}") != std::string::npos;
    ExpectTerm("Desc/{}", row.skill_type);
    EXPECT_FALSE(showsValue && row.value == 0) << NameOf(row) << " would read 0%";
  }
  for (const auto& row : DiggerData::List()) {
    for (auto option : {row.option_a, row.option_c, row.option_d, row.equip_b, row.equip_d}) {
      ExpectTerm("Desc/Digger_{}", option);
    }
    // Stands outside the loop because equip_s is a skill type, and a braced list needs all its
    // elements to have one type.
    ExpectTerm("Desc/Digger_{}", row.equip_s);
  }
  for (const auto& row : BoardModuleData::List()) {
    ExpectTerm("Name/Board_Module_{}", row.index);
    // Grade 1 parts have no set effect, so the text is required from grade 2 on.
    if (row.grade > 1) ExpectTerm("Desc/Board_Module_Set_Effect_{}", row.set);
  }
  for (const auto& row : PlanetWeaponQuestData::List()) {
    ExpectTerm("Desc/PWQ_{}", row.type);
    ExpectTerm("Desc/{}", row.reward_type);
  }
  for (const auto& row : StoreData::List()) {
    if (row.category != E_StoreCategory::Package && row.category != E_StoreCategory::Limited) continue;
    ExpectTerm("Package/Package_{}_Title", row.index);
    ExpectTerm("Package/Package_{}_Desc", row.index);
  }
  for (int stage : Range(1, Const::MAX_STAGE)) ExpectTerm("Name/Planet_{}", stage);
}

TEST_F(ContentTest, NoTermIsDefinedTwice) {
  // Reads the raw file line by line, since looking a term up by its key cannot show that the key
  // was there twice.
  std::ifstream file(DefaultAssetsFolder() / "text" / "en.txt");
  std::set<std::string> keys;
  std::vector<std::string> repeated;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    // Cuts the line at " =", which turns "Name/Planet_1 = Moss" into "Name/Planet_1". A line
    // without it counts as a key in full.
    const std::string key = line.substr(0, line.find(" ="));
    if (!keys.insert(key).second) repeated.push_back(key);
  }
  // A file that is missing or cannot be read yields no lines and so no repeats. This keeps that
  // from passing.
  EXPECT_FALSE(keys.empty());
  EXPECT_THAT(repeated, IsEmpty());
}

TEST_F(ContentTest, ThereAreNamesForAFullLeaderboard) {
  const auto list = nlohmann::json::parse(std::ifstream(DefaultAssetsFolder() / "text" / "NameList.txt"));
  // Reading the names into a set drops duplicates, so there must be 100 different ones. A missing
  // "names" entry or broken JSON throws.
  EXPECT_THAT(list.at("names").get<std::set<std::string>>(), SizeIs(Ge(100)));
}

}  // namespace
}  // namespace velkaro

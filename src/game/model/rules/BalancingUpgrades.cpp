// What upgrades cost, and the two draws.

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Random.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/model/tables/DiggerData.h"

namespace velkaro::Balancing {
namespace {

constexpr int kIronDragonUnlockCost = 20'000;

/// Coin_B for the steps from levels 3, 6 and 9, by grade.
constexpr int kPlanetWeaponMilestoneCosts[][3] = {{100, 200, 300},    {500, 600, 700},    {1000, 1250, 1500},
                                                  {1500, 2000, 2500}, {2000, 2500, 3000}, {2500, 3000, 3500}};
// Indexed by grade, like the milestone costs, so both tables need an entry for each grade up to
// Const::MAX_PLANET_WEAPON_GRADE.
constexpr int kPlanetWeaponEvolveCosts[] = {15'000, 30'000, 50'000, 75'000, 100'000, 150'000};

// Both counts belong to the tier. The weights are shares of one roll, so changing one shifts the
// chances of the others unless the sum stays at 1.
struct DiggerTier {
  int minCount;
  int maxCount;
  float weight;
};
constexpr DiggerTier kDiggerTiers[] = {{1, 10, 0.40f}, {11, 20, 0.35f}, {21, 50, 0.20f}, {51, 100, 0.05f}};

struct ModuleChance {
  E_BoardModuleType type;
  int grade;
  float weight;
};
constexpr ModuleChance kModuleChances[] = {
    {E_BoardModuleType::Floor, 1, 0.37f},   {E_BoardModuleType::Machine, 1, 0.37f},
    {E_BoardModuleType::Weapon, 1, 0.21f},  {E_BoardModuleType::Floor, 2, 0.02f},
    {E_BoardModuleType::Machine, 2, 0.02f}, {E_BoardModuleType::Weapon, 2, 0.01f}};

/// Moves to a stored seed, then rolls for an entry by weight. The whole draw follows the seed, so that a game ended
/// before it was saved draws the same again rather than a better one. A roll beyond the weights, which rounding may
/// leave short of 1, goes to the first entry.
template <class Entry, std::size_t N>
int BeginDraw(const Entry (&entries)[N]) {
  // Seeding must come before the first roll, and later rolls of the same draw continue this
  // sequence. Another use of Random in between would change what a stored seed gives.
  Random::Seed(GameRoot::UDS().GetRandomSeed());
  const float roll = Random::Value();
  float sum = 0;
  for (std::size_t i = 0; i < N; ++i) {
    sum += entries[i].weight;
    // The running sum marks where each entry's share ends. For the digger tiers a roll of 0.5 is
    // above 0.40 but not above 0.75, so it gives index 1, the tier of 11 to 20.
    if (roll <= sum) return static_cast<int>(i);
  }
  return 0;
}

template <class Row>
int PullFrom(const std::vector<const Row*>& pool) {
  // An empty pool means the table has no fitting row, so it is reported by sheet name before
  // anything is picked.
  if (pool.empty()) ThrowMissingRow(Row::kSheetName, "to draw");
  return Random::Pick(pool)->index;
}

}  // namespace

int GetGearLevelUpCost(int level) { return level + 10; }

ItemAmount GetPlanetWeaponUnlockCost(E_GearType type) {
  const bool isDragon = type == E_GearType::IronDragon;
  return {E_ItemType::Coin_B, BigNumber(isDragon ? kIronDragonUnlockCost : Const::DEFAULT_PLANET_WEAPON_COST_COIN_B)};
}

ItemAmount GetPlanetWeaponLevelUpCost(int grade, int level) {
  constexpr int kBase = Const::DEFAULT_PLANET_WEAPON_COST_COIN_A;
  // Any grade out of range, negative ones included, is priced as the highest, which keeps the
  // table lookups below within bounds.
  if (grade < 0 || grade > Const::MAX_PLANET_WEAPON_GRADE) grade = Const::MAX_PLANET_WEAPON_GRADE;
  if (level <= 0) return {E_ItemType::Coin_A, BigNumber(kBase)};
  if (level >= Const::MAX_PLANET_WEAPON_LEVEL) return {E_ItemType::Coin_A, BigNumber(kPlanetWeaponEvolveCosts[grade])};
  // The three columns serve levels 3, 6 and 9. Level 12 would ask for a fourth, so the check for
  // the top level must stay ahead of this one, and that level must not go beyond 12.
  if (level % 3 == 0) return {E_ItemType::Coin_B, BigNumber(kPlanetWeaponMilestoneCosts[grade][level / 3 - 1])};
  // Each level adds half the base and each grade a whole one: grade 1 at level 2 costs 2.5 times
  // the base. Multiplying before halving keeps an odd base from losing its half at every level.
  return {E_ItemType::Coin_A, BigNumber(kBase + (level - 1) * kBase / 2 + grade * kBase)};
}

BigNumber GetDiggerLevelUpCost(int grade, int level) {
  const bool isPastLastStep = grade >= Const::DIGGER_MAX_GRADE && level >= Const::DIGGER_MAX_LEVEL;
  // Grade 1 at level 4 costs 6 times the base. At the top grade, once the top level is reached,
  // the level alone counts.
  return BigNumber(Const::DIGGER_LEVEL_UP_COST) * (isPastLastStep ? level : 1 + grade + level);
}

BigNumber GetDiggerGradeUpCost(int grade) { return 200 + BigNumber(100) * grade; }

BigNumber GetDiggerCostWhatEver(int grade, int level) {
  // A digger at its top level pays for a grade, 400 at grade 2 for example. At the top grade there
  // is none left to buy, so the level price goes on.
  const bool isGradeUp = grade < Const::DIGGER_MAX_GRADE && level >= Const::DIGGER_MAX_LEVEL;
  return isGradeUp ? GetDiggerGradeUpCost(grade) : GetDiggerLevelUpCost(grade, level);
}

BigNumber GetBoardModuleLevelUpCost(int level) {
  const double cost = std::trunc(Const::BOARD_MODULE_LEVEL_UP_COST * std::pow(1.0957, level - 1.0));
  // Level 1 costs the base and level 11 about 2.49 times as much. At very high levels the power
  // overflows to infinity, and the minimum brings the cost back to a finite number.
  return BigNumber(std::min(cost, std::numeric_limits<double>::max()));
}

// Grade 1 has its own cost and rate; every other value shares the second pair.
int GetBoardMergeCost(int grade) { return grade == 1 ? 200 : 500; }
float GetBoardMergeRate(int grade) { return grade == 1 ? 0.25f : 0.1f; }

DiggerPull GetDiggerGacha() {
  const int tier = BeginDraw(kDiggerTiers);
  // The count is rolled before the digger, both from the sequence that BeginDraw seeded. Swapping
  // them would change what a given seed draws.
  const int count = Random::Range(kDiggerTiers[tier].minCount, kDiggerTiers[tier].maxCount + 1);
  return {.diggerIndex = PullRandomDigger(), .tier = tier, .count = count};
}

// Called by itself this does not seed, so the result depends on the generator's present state.
int PullRandomDigger() { return PullFrom(DiggerData::DiggerDataList.Where(&DiggerData::is_in_gacha_pool)); }

int GetBoardGacha() {
  // Each type and grade listed in kModuleChances needs at least one row in the module table, or
  // the draw throws.
  const ModuleChance& drawn = kModuleChances[BeginDraw(kModuleChances)];
  return PullRandomBoard(drawn.type, drawn.grade);
}

int PullRandomBoard(E_BoardModuleType type, int grade) {
  return PullFrom(BoardModuleData::BoardModuleDataList.Where(
      [&](const BoardModuleData& row) { return row.type == type && row.grade == grade; }));
}

}  // namespace velkaro::Balancing

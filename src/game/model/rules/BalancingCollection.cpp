// What the player's diggers, board modules, planet weapons and space ship add. A save may come from anywhere, so its
// levels and grades are held within the tables, and a digger without a row counts for nothing.

#include <algorithm>
#include <stdexcept>

#include "game/model/GameRoot.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Constants.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/model/tables/DiggerData.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/model/tables/SpaceShipLevelData.h"

namespace velkaro::Balancing {
namespace {

// The grade at which each of a digger's options starts to count.
constexpr int kGradeC = 1;
constexpr int kGradeB = 2;
constexpr int kGradeA = 3;

// The entry at an index is the gain of the step that leaves that level, so the first level-up adds
// 0.10. GetDiggerOptionValueByLevel indexes this up to `DIGGER_MAX_LEVEL`, which therefore must
// not exceed 10.
constexpr std::array kDiggerSteps{0.10f, 0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.16f, 0.17f, 0.18f, 0.19f, 0.20f};
constexpr float kWorkerDiggerStep = 0.005f;

// Indexed by the level being left, like the digger steps. The first ten rows sum to 1.8 attack and
// 0.06 speed. `MAX_PLANET_WEAPON_LEVEL` must not exceed 10, the last index here.
constexpr std::array<PlanetWeaponBonus, 11> kPlanetWeaponSteps{{{0.05f, 0},
                                                                {0.05f, 0},
                                                                {0, 0.01f},
                                                                {0.5f, 0.01f},
                                                                {0.1f, 0},
                                                                {0, 0.01f},
                                                                {0.5f, 0.01f},
                                                                {0.1f, 0},
                                                                {0, 0.01f},
                                                                {0.5f, 0.01f},
                                                                {0.5f, 0.01f}}};
constexpr float kPlanetWeaponAttackPerGrade = 0.5f;

bool IsWorkerOption(E_DiggerOptionType type) {
  return type == E_DiggerOptionType::Worker_Speed_Up || type == E_DiggerOptionType::Worker_Exp_Up;
}

// The list is not filtered by state here, so each `valueOf` must itself check for unlocked,
// equipped or grade and return 0 for a digger that does not count.
template <class Value>
float SumOverDiggers(Value valueOf) {
  float sum = 0;
  for (const DiggerRecord& digger : GameRoot::UDS().GetDiggerList()) {
    if (const DiggerData* row = DiggerData::DiggerDataMap.Find(digger.Index)) sum += valueOf(digger, *row);
  }
  return sum;
}

// Replays the digger's whole growth: each grade already passed gives a fixed bonus and a full set
// of levels, then the levels of the current grade follow. At grade 0 and level 3 an ordinary
// option has 0.10 + 0.11 + 0.12 = 0.33, and a worker option 0.015.
float GrownValue(const DiggerRecord& digger, E_DiggerOptionType option) {
  float sum = 0;
  const auto addLevels = [&](int count) {
    for (int level = 0; level < count; ++level) sum += GetDiggerOptionValueByLevel(level, option);
  };
  // Grades beyond the maximum add nothing.
  for (int grade = 0; grade < std::min(digger.Grade, Const::DIGGER_MAX_GRADE); ++grade) {
    sum += IsWorkerOption(option) ? 0.05f : 0.5f;
    addLevels(Const::DIGGER_MAX_LEVEL);
  }
  // This count is not capped: levels past the maximum go on adding the small steps of
  // GetDiggerOptionValueByLevel. A negative level adds nothing.
  addLevels(digger.Level);
  return sum;
}

}  // namespace

// List order decides between several matches, and their values are not summed. The empty result
// lets a caller tell "no such digger" from a value of 0.
std::optional<float> GetDiggerEquipValue_B(E_DiggerOptionType type) {
  for (const DiggerRecord& digger : GameRoot::UDS().GetDiggerList()) {
    if (!digger.IsEquip || digger.Grade < kGradeB) continue;
    const DiggerData* row = DiggerData::DiggerDataMap.Find(digger.Index);
    if (row && row->equip_b == type) return row->equip_b_value;
  }
  return std::nullopt;
}

// Unlike the B value, this sums over all equipped matches and asks for no grade.
float GetDiggerEquipValue_D(E_DiggerOptionType type) {
  return SumOverDiggers([&](const DiggerRecord& digger, const DiggerData& row) {
    return digger.IsEquip && row.equip_d == type ? row.equip_d_value : 0;
  });
}

// The digger need not be equipped; reaching the grade is enough. The same holds for the C value
// below.
float GetDiggerBonusValue_A() {
  return SumOverDiggers([](const DiggerRecord& digger, const DiggerData& row) {
    return digger.Grade >= kGradeA ? row.option_a_value : 0;
  });
}

float GetDiggerBonusValue_C(E_DiggerOptionType optionType) {
  return SumOverDiggers([&](const DiggerRecord& digger, const DiggerData& row) {
    return digger.Grade >= kGradeC && row.option_c == optionType ? row.option_c_value : 0;
  });
}

float GetDiggerBonusValue_D(E_DiggerOptionType optionType) {
  return SumOverDiggers([&](const DiggerRecord& digger, const DiggerData& row) {
    return digger.IsUnlock && row.option_d == optionType ? row.option_d_value : 0;
  });
}

// The row's own `option_d` picks the step table, so a gear's digger with a worker option grows by
// the small worker steps.
float GetDiggerBonusValue_D(E_GearType gearType) {
  return SumOverDiggers([&](const DiggerRecord& digger, const DiggerData& row) {
    return digger.IsUnlock && row.gear_type == gearType ? GrownValue(digger, row.option_d) : 0;
  });
}

// The caller chooses the option, which is not compared with the digger's row, and a locked digger
// is not ruled out. A missing one gives 0.
float GetDiggerOptionValueSum(E_DiggerType diggerType, E_DiggerOptionType optionType) {
  const DiggerRecord* digger = GameRoot::UDS().GetDigger(diggerType);
  return digger ? GrownValue(*digger, optionType) : 0;
}

std::array<float, 11> GetDiggerUpgradeValues(E_DiggerOptionType type) {
  std::array steps = kDiggerSteps;
  if (IsWorkerOption(type)) steps.fill(kWorkerDiggerStep);
  return steps;
}

float GetDiggerOptionValueByLevel(int level, E_DiggerOptionType type) {
  // A negative level counts as 0, which keeps the index below within the table. Past the maximum
  // the step grows with the distance: two levels beyond give 0.02, or 0.002 for a worker option.
  const int pastMaxLevel = std::max(level, 0) - Const::DIGGER_MAX_LEVEL;
  if (pastMaxLevel > 0) return pastMaxLevel * (IsWorkerOption(type) ? 0.001f : 0.01f);
  return IsWorkerOption(type) ? kWorkerDiggerStep : kDiggerSteps[std::max(level, 0)];
}

BigNumber GetBoardModuleValue(const std::string& uid) {
  const BoardModuleRecord* module = GameRoot::UDS().GetBoardModule(uid);
  if (!module) throw std::out_of_range("The player holds no board module " + uid);
  const BoardModuleData& row = BoardModuleData::BoardModuleDataMap.at(module->Index);
  // A weapon passes its uid on, so its damage a second follows this module's own level.
  if (row.type == E_BoardModuleType::Weapon) {
    return GetGearDps(GearData::GearDataMap.at(row.gear_index).gear_type, GetGearAtk(uid));
  }
  // Level 1 gives the table value alone. A grade 2 module with a value of 0.1 has 0.1 + 0.005 * 4
  // = 0.12 at level 5.
  return BigNumber(row.module_value + GetBoardModuleValueMultiplier(row.grade) * (module->Level - 1));
}

// Grades other than 1 and 2 all get 0.01.
float GetBoardModuleValueMultiplier(int grade) { return grade == 1 ? 0.0025f : grade == 2 ? 0.005f : 0.01f; }

std::array<PlanetWeaponBonus, 11> GetPlanetWeaponUpgradeValueTuples() { return kPlanetWeaponSteps; }

PlanetWeaponBonus GetPlanetWeaponOptionValueByLevel(int level) {
  return kPlanetWeaponSteps[std::clamp(level, 0, Const::MAX_PLANET_WEAPON_LEVEL)];
}

// Sums attack and speed over the grades passed and the current levels; a weapon without a record
// has no bonus. At grade 0 and level 4 this gives 0.6 attack and 0.02 speed.
PlanetWeaponBonus GetPlanetWeaponOptionValueSum(E_GearType type) {
  const PlanetWeaponRecord* weapon = GameRoot::UDS().GetPlanetWeapon(type);
  if (!weapon) return {};

  PlanetWeaponBonus sum;
  const auto addLevels = [&](int count) {
    // The cap keeps a saved level above the table's size from reading past its end; the surplus
    // adds nothing.
    for (int level = 0; level < std::min<int>(count, kPlanetWeaponSteps.size()); ++level) {
      sum.attack += kPlanetWeaponSteps[level].attack;
      sum.speed += kPlanetWeaponSteps[level].speed;
    }
  };
  for (int grade = 0; grade < std::min(weapon->Grade, Const::MAX_PLANET_WEAPON_GRADE); ++grade) {
    sum.attack += kPlanetWeaponAttackPerGrade;
    addLevels(Const::MAX_PLANET_WEAPON_LEVEL);
  }
  addLevels(weapon->Level);
  return sum;
}

E_PlanetWeaponQuestRewardType GetPlanetWeaponQuestRewardType(E_GearType type) {
  using enum E_PlanetWeaponQuestRewardType;
  // The position is the planet weapon stage, so the order must follow GetPlanetWeaponStage. Stage
  // 0 gives None.
  constexpr std::array kByPlanetWeaponStage{None,
                                            PWQ_Hive_Power_Up,
                                            PWQ_Shell_Power_Up,
                                            PWQ_Volcano_Power_Up,
                                            PWQ_IcicleMaker_Power_Up,
                                            PWQ_GasGun_Power_Up,
                                            PWQ_IronDragon_Power_Up};
  // Worker is answered first because its reward is not in the table. A stage past the last entry
  // makes `at` throw.
  return type == E_GearType::Worker ? PWQ_Worker_Exp_Up : kByPlanetWeaponStage.at(GetPlanetWeaponStage(type));
}

// Rewards accumulate: every quest row up to the player's quest level counts if it names this
// gear's reward.
float GetPlanetWeaponQuestRewardValue(E_GearType type) {
  const int questLevel = GameRoot::UDS().GetPlanetWeaponQuestLevel();
  const E_PlanetWeaponQuestRewardType ownReward = GetPlanetWeaponQuestRewardType(type);
  float sum = 0;
  for (const PlanetWeaponQuestData& quest : PlanetWeaponQuestData::PlanetWeaponQuestDataList) {
    // The reward for all weapons leaves the worker out, whose value is experience rather than
    // attack.
    const bool isShared =
        type != E_GearType::Worker && quest.reward_type == E_PlanetWeaponQuestRewardType::PWQ_All_Power_Up;
    if (quest.level <= questLevel && (quest.reward_type == ownReward || isShared)) sum += quest.reward_value;
  }
  return sum;
}

float GetSpaceShipLevelValue(E_AdventureSkillType type) {
  // Asking for the record can start a new season on the way, in which case the fresh ship's level
  // is the one used.
  const AdventureRecord* adventure = GameRoot::UDS().GetAdventureRecord();
  const auto& levels = SpaceShipLevelData::SpaceShipLevelDataList;
  if (!adventure || levels.empty()) return 0;
  float sum = 0;
  // The last row's level bounds the loop, so the rows must be in ascending order. If levels 1 and
  // 3 carry this type with 0.1 and 0.2, a ship at level 3 gets 0.3 and one at level 2 gets 0.1.
  for (int level = 1; level <= std::min(adventure->SpaceShip.Level, levels.back().level); ++level) {
    const SpaceShipLevelData* row = levels.Find(&SpaceShipLevelData::level, level);
    if (row && row->type == type) sum += row->value;
  }
  return sum;
}

}  // namespace velkaro::Balancing

/*
 * Filters the skill table down to the cards that suit the current run. Each list walks the rows of
 * one or two categories and keeps those that pass a predicate, which combines traits read from the
 * skill's name with the row's gear and the levels held by the run. Add, power-up and upgrade cards
 * are told apart by name alone, so renaming a skill type can move its card to another list. The
 * results depend on the run's state at the call and go stale when a card is taken.
 */
#include "game/model/rules/SkillCatalogue.h"

#include <algorithm>
#include <unordered_map>

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Const.h"

namespace velkaro::Const {
namespace {

using Skills = std::vector<const SkillData*>;
using enum E_SkillCategory;

/// What a skill's name says about it.
struct Traits {
  bool isAdd = false;
  // The closing underscore counts: a name that merely ends in "_Upgrade" is not an upgrade.
  bool isUpgrade = false;
  bool isWorker = false;
  bool isMachineGun = false;
  bool isMissile = false;
};

// Read once, because the value of a skill is asked for at every hit.
Traits TraitsOf(E_SkillType skill) {
  // Built on the first call and shared afterwards; the language guarantees that the initialisation
  // runs only once, even with several threads.
  static const auto kTraits = [] {
    std::unordered_map<E_SkillType, Traits> traits;
    for (E_SkillType each : EnumValues<E_SkillType>()) {
      const auto has = [name = EnumName(each)](std::string_view part) { return Text::Contains(name, part); };
      // The values fill Traits by position, so their order must follow its fields.
      traits[each] = {has("_Add"), has("_Upgrade_"), has("Worker"), has("MachineGun"), has("Missile")};
    }
    return traits;
  }();
  const auto found = kTraits.find(skill);
  // A number without a named enumerator has no entry and gets no traits at all.
  return found != kTraits.end() ? found->second : Traits{};
}

int LevelOf(const SkillData& data) { return GameRoot::Run().GetSkillLevel(data.skill_type); }
bool IsMaxLevel(const SkillData& data) { return LevelOf(data) >= data.max_level; }
bool IsUtility(const SkillData& data) { return IsBuff(data.skill_type) || IsDebuff(data.skill_type); }

const SkillData* FindSkill(E_SkillCategory category, E_SkillType skill) {
  return SkillData::SkillDataList.Find(
      [&](const SkillData& row) { return row.skill_type == skill && row.skill_category == category; });
}

Skills SkillsOf(E_SkillCategory category) {
  return SkillData::SkillDataList.Where(&SkillData::skill_category, category);
}

void Append(Skills& skills, E_SkillCategory category, const std::function<bool(const SkillData&)>& isOffered) {
  for (const SkillData* row : SkillsOf(category)) {
    if (isOffered(*row)) skills.push_back(row);
  }
}

Skills OfferedForAllWeapons(const std::function<bool(const SkillData&)>& isOffered) {
  Skills skills;
  Append(skills, DefaultWeapon, isOffered);
  // Outside the adventure, planet weapon cards are offered only with a planet weapon equipped.
  // They follow the default ones, so the list is not sorted across categories.
  if (IsAdventureMode() || GameRoot::UDS().GetEquipedPlanetWeapon() != E_GearType::None) {
    Append(skills, PlanetWeapon, isOffered);
  }
  return skills;
}

// The gears are only viewed during the call, so a temporary list will do.
Skills AddSkillsFor(std::span<const E_GearType> gears) {
  const bool isMaxSlot = GameRoot::Run().IsMaxSkillSlot();
  Skills skills;
  Append(skills, DefaultWeapon, [&](const SkillData& row) { return IsAddSkill(row, isMaxSlot, gears); });
  return skills;
}

}  // namespace

Skills GetDefaultSkillDatas() { return SkillsOf(DefaultWeapon); }
Skills GetPlanetWeaponSkillDatas() { return SkillsOf(PlanetWeapon); }
Skills GetUtilitySkills() { return SkillsOf(Utilities); }

const SkillData* GetDefaultSkillData(E_SkillType skill) { return FindSkill(DefaultWeapon, skill); }
const SkillData* GetPlanetWeaponSkillData(E_SkillType skill) { return FindSkill(PlanetWeapon, skill); }
const SkillData* GetUtilitySkillData(E_SkillType skill) { return FindSkill(Utilities, skill); }

// The order of the tests matters. Workers pass before the slot test, so full slots never block
// them. With full slots, another gear passes only if it is already among the given ones. A missile
// is added just once: at level 1 of 5 it is refused, where a machine gun at the same level still
// passes.
bool IsAddSkill(const SkillData& data, bool isMaxSlot, std::span<const E_GearType> upgredGears) {
  const Traits traits = TraitsOf(data.skill_type);
  if (!traits.isAdd || traits.isUpgrade || IsUtility(data) || IsMaxLevel(data)) return false;
  // Rows of the Worker gear skip the unlock test.
  if (data.gear_type != E_GearType::Worker && !IsUnlock(data)) return false;
  if (traits.isWorker) return true;
  if (isMaxSlot && std::ranges::count(upgredGears, data.gear_type) == 0) return false;
  return !traits.isMissile || LevelOf(data) == 0;
}

bool IsPowerUpOfHeldGear(const SkillData& data) {
  const Traits traits = TraitsOf(data.skill_type);
  if (traits.isAdd || traits.isUpgrade || IsUtility(data)) return false;
  // Machine guns and workers count as held from the start; other gears need at least one upgrade
  // in this run. The maximum level is left to IsPowerUpSkill.
  return traits.isMachineGun || traits.isWorker || GameRoot::Run().GetGearUpgradeCount(data.gear_type) > 0;
}

bool IsPowerUpSkill(const SkillData& data) { return !IsMaxLevel(data) && IsPowerUpOfHeldGear(data); }

bool IsUpgradeSkill(const SkillData& data, const SkillData& targetSkillData) {
  // Only the target's gear is compared, not its level or whether the run holds it.
  return !IsMaxLevel(data) && data.gear_type == targetSkillData.gear_type && TraitsOf(data.skill_type).isUpgrade;
}

Skills GetAddSkills() { return AddSkillsFor(GameRoot::Run().GetUpgradedGears()); }

Skills GetAddSkillsWithWorker() {
  std::vector<E_GearType> gears = GameRoot::Run().GetUpgradedGears();
  // Workers pass by name anyway; this entry matters with full slots, for rows of the Worker gear
  // whose names do not say so.
  gears.push_back(E_GearType::Worker);
  return AddSkillsFor(gears);
}

Skills GetPowerUpSkills() { return OfferedForAllWeapons(IsPowerUpSkill); }

Skills GetPowerUpSkillsForAdventureMode() {
  Skills skills;
  Append(skills, PlanetWeapon, IsPowerUpSkill);
  // Of the default weapons only workers are offered here, and they come after the planet weapons,
  // the reverse of GetPowerUpSkills.
  Append(skills, DefaultWeapon,
         [](const SkillData& row) { return row.gear_type == E_GearType::Worker && IsPowerUpSkill(row); });
  return skills;
}

Skills GetUpgradeSkills(const SkillData& targetSkillData) {
  return OfferedForAllWeapons([&](const SkillData& row) { return IsUpgradeSkill(row, targetSkillData); });
}

}  // namespace velkaro::Const

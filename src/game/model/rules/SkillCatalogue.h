// Which cards the current run may be offered. Lists keep the table's order.
#pragma once

#include <span>
#include <vector>

#include "game/model/tables/SkillData.h"

namespace velkaro::Const {

std::vector<const SkillData*> GetDefaultSkillDatas();
std::vector<const SkillData*> GetPlanetWeaponSkillDatas();
std::vector<const SkillData*> GetUtilitySkills();

/// Each is null when its category has no such skill.
const SkillData* GetDefaultSkillData(E_SkillType skill);
const SkillData* GetPlanetWeaponSkillData(E_SkillType skill);
const SkillData* GetUtilitySkillData(E_SkillType skill);

constexpr bool IsBuff(E_SkillType skill) { return skill >= E_SkillType::Buff_Start && skill < E_SkillType::Buff_End; }
constexpr bool IsDebuff(E_SkillType skill) {
  return skill >= E_SkillType::Debuff_Start && skill < E_SkillType::Debuff_End;
}

/// Whether the card improves a gear that the run holds, however often it was taken.
bool IsPowerUpOfHeldGear(const SkillData& data);

/// Whether the card may be offered now to add a gear. With `isMaxSlot`, only more of `upgredGears` and workers may.
bool IsAddSkill(const SkillData& data, bool isMaxSlot, std::span<const E_GearType> upgredGears);
/// Whether the card may be offered now to improve a gear.
bool IsPowerUpSkill(const SkillData& data);
/// Whether the card may be offered now as a special upgrade of the target's gear.
bool IsUpgradeSkill(const SkillData& data, const SkillData& targetSkillData);

std::vector<const SkillData*> GetAddSkills();
std::vector<const SkillData*> GetAddSkillsWithWorker();
std::vector<const SkillData*> GetPowerUpSkills();
std::vector<const SkillData*> GetPowerUpSkillsForAdventureMode();
std::vector<const SkillData*> GetUpgradeSkills(const SkillData& targetSkillData);

}  // namespace velkaro::Const

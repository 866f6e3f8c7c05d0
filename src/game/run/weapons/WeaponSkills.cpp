/*
 * Looks up the cards taken in this run, and finds related ones by name: `Ball` and "Upgrade_A"
 * give `Ball_Upgrade_A`.
 */
#include "game/run/weapons/WeaponSkills.h"

#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"

namespace velkaro {

int SkillLevel(E_SkillType skill) { return GameManager::Instance().GetSkillLevel(skill); }

float SkillValue(E_SkillType skill) { return GameManager::Instance().GetSkillValue(skill); }

E_SkillType SkillOf(E_GearType gear, std::string_view ending) {
  return ParseEnum<E_SkillType>(fmt::format("{}_{}", gear, ending)).value();
}

std::optional<float> DiggerBonus(E_SkillType upgrade) {
  if (!HasSkill(upgrade)) return std::nullopt;
  // The digger option shares the card's name; a card without such an option throws here.
  return Balancing::GetDiggerEquipValue_B(ParseEnum<E_DiggerOptionType>(EnumName(upgrade)).value());
}

}  // namespace velkaro

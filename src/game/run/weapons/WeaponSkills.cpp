#include "game/run/weapons/WeaponSkills.h"

#include "game/model/rules/Balancing.h"
#include "game/run/GameManager.h"

namespace velkaro {

bool HasSkill(E_SkillType skill) { return GameManager::Instance().GetSkillLevel(skill) > 0; }

std::optional<float> DiggerBonus(E_SkillType upgrade) {
  if (!HasSkill(upgrade)) return std::nullopt;
  return Balancing::GetDiggerEquipValue_B(ParseEnum<E_DiggerOptionType>(EnumName(upgrade)).value());
}

}  // namespace velkaro

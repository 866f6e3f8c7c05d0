#pragma once

#include <optional>

#include "game/model/enums/GearEnums.h"

namespace velkaro {

/// How often the card has been taken in this run, and the sum of those cards' values.
int SkillLevel(E_SkillType skill);
float SkillValue(E_SkillType skill);
inline bool HasSkill(E_SkillType skill) { return SkillLevel(skill) > 0; }

/// The card of `gear` whose name ends in `ending`, such as "Upgrade_A". Throws if it has none.
E_SkillType SkillOf(E_GearType gear, std::string_view ending);

/// What an equipped digger adds to a gear's upgrade: nothing until the upgrade is taken, or without such a digger.
std::optional<float> DiggerBonus(E_SkillType upgrade);

}  // namespace velkaro

#pragma once

#include <optional>

#include "game/model/enums/GearEnums.h"

namespace velkaro {

/// Whether the card has been taken in this run.
bool HasSkill(E_SkillType skill);

/// What an equipped digger adds to a gear's upgrade: nothing until the upgrade is taken, or without such a digger.
std::optional<float> DiggerBonus(E_SkillType upgrade);

}  // namespace velkaro

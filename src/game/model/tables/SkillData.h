#pragma once

#include "game/model/enums/GearEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A card offered during a run.
struct SkillData {
  int index = 0;
  E_SkillCategory skill_category{};
  E_GearType gear_type{};
  E_SkillType skill_type{};
  int max_level = 0;  ///< How often one run can take it.
  bool is_unique = false;
  float value = 0;  ///< Read it through GetValue. For an _Add card, the damage decay per extra copy.

  VELKARO_TABLE(SkillData, index, skill_category, gear_type, skill_type, max_level, is_unique, value);
};

}  // namespace velkaro

#pragma once

#include "game/model/enums/GearEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A gear, planet weapon or module weapon.
struct GearData {
  int index = 0;
  E_GearType gear_type{};
  E_GearCategory gear_category{};
  float delay = 0;  ///< Seconds between attacks.
  float atk_mult = 0;
  int unlock_chapter = 0;
  int unlock_stage = 0;
  int unlock_level = 0;

  VELKARO_TABLE(GearData, index, gear_type, gear_category, delay, atk_mult, unlock_chapter, unlock_stage, unlock_level);
};

}  // namespace velkaro

#pragma once

#include "game/model/enums/GearEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A module that can be fitted to the board.
struct BoardModuleData {
  int index = 0;
  int set = 0;
  std::string addr_key{};
  E_BoardModuleType type{};
  int grade = 0;
  int gear_index = 0;      ///< The GearData row a Weapon module mounts.
  float module_value = 0;  ///< The base value of a Machine or Floor module.

  VELKARO_TABLE(BoardModuleData, index, set, addr_key, type, grade, gear_index, module_value);
};

}  // namespace velkaro

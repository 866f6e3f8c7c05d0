#pragma once

#include "game/model/enums/AdventureEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A level of the adventure space ship.
struct SpaceShipLevelData {
  int index = 0;
  int level = 0;
  int cost = 0;  ///< Stella_Energy to reach the next level.
  E_AdventureSkillType type{};
  float value = 0;

  VELKARO_TABLE(SpaceShipLevelData, index, level, cost, type, value);
};

}  // namespace velkaro

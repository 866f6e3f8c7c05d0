#pragma once

#include "game/model/enums/GearEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A step of the planet-weapon quest chain.
struct PlanetWeaponQuestData {
  int index = 0;
  int level = 0;
  E_PlanetWeaponQuestType type{};
  int count = 0;
  E_PlanetWeaponQuestRewardType reward_type{};
  float reward_value = 0;

  VELKARO_TABLE(PlanetWeaponQuestData, index, level, type, count, reward_type, reward_value);
};

}  // namespace velkaro

#pragma once

#include "game/model/enums/AdventureEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A kind of object on the adventure map.
struct AdventueObjectData {
  int index = 0;
  E_AdventureObjectType type{};
  std::vector<int> reward_list{};
  int max_reward_count = 0;  ///< How many entries are drawn; 0 pays the whole list.
  int cost = 0;
  int duration = 0;  ///< Seconds; read it through GetDuration.

  VELKARO_TABLE(AdventueObjectData, index, type, reward_list, max_reward_count, cost, duration);
};

}  // namespace velkaro

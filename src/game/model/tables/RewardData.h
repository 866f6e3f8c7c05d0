#pragma once

#include "game/model/enums/ItemEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// One grant of one item: the unit in which every reward is written.
struct RewardData {
  int index = 0;
  E_ItemType type{};
  int amount = 0;

  VELKARO_TABLE(RewardData, index, type, amount);
};

}  // namespace velkaro

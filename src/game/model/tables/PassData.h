#pragma once

#include "game/model/enums/ItemEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A level of the adventure pass.
struct PassData {
  int index = 0;
  int group = 0;
  int level = 0;
  int reward_n = 0;  ///< RewardData indexes of the normal, elite and master tracks.
  int reward_e = 0;
  int reward_m = 0;
  E_PriceType price_type_n{};

  VELKARO_TABLE(PassData, index, group, level, reward_n, reward_e, reward_m, price_type_n);
};

}  // namespace velkaro

#pragma once

#include "game/model/tables/Table.h"

namespace velkaro {

/// An enemy or a boss.
struct EnemyData {
  int index = 0;
  float hp = 0;     ///< Before scaling by progress.
  float delay = 0;  ///< Seconds between attacks.
  std::string addr_key{};
  bool is_on_ground = false;  ///< Rides the ground row at its depth.

  VELKARO_TABLE(EnemyData, index, hp, delay, addr_key, is_on_ground);
};

}  // namespace velkaro

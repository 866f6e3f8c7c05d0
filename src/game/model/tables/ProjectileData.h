#pragma once

#include "game/model/tables/Table.h"

namespace velkaro {

/// A projectile fired by a gear.
struct ProjectileData {
  int index = 0;
  float spd = 0;  ///< World units a second.
  float range = 0;

  VELKARO_TABLE(ProjectileData, index, spd, range);
};

}  // namespace velkaro

#pragma once

#include "game/model/enums/RunEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A kind of ground row.
struct GroundData {
  int index = 0;
  E_GroundType ground_type{};
  float hp = 0;  ///< Before scaling by progress.

  VELKARO_TABLE(GroundData, index, ground_type, hp);
};

}  // namespace velkaro

#pragma once

#include "game/model/tables/Table.h"

namespace velkaro {

/// A floor of the one-time event.
struct EventOneTimeData {
  int index = 0;
  int floor = 0;
  int group = 0;  ///< 1 for odd seasons, 2 for even ones.
  int cost = 0;   ///< Tickets to climb past this floor.
  int store_idx = 0;

  VELKARO_TABLE(EventOneTimeData, index, floor, group, cost, store_idx);
};

}  // namespace velkaro

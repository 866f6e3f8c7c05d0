#pragma once

#include "game/model/enums/ProgressEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A guide quest. They are played in list order.
struct QuestData {
  int index = 0;
  int group = 0;
  E_QuestType type{};
  int count = 0;  ///< For Stage_Clear, a stage point.
  int reward_idx = 0;

  VELKARO_TABLE(QuestData, index, group, type, count, reward_idx);
};

}  // namespace velkaro

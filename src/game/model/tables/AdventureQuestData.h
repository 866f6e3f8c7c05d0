#pragma once

#include "game/model/enums/AdventureEnums.h"
#include "game/model/enums/ItemEnums.h"
#include "game/model/tables/Table.h"

namespace velkaro {

/// A quest of the adventure or its pass.
struct AdventureQuestData {
  int index = 0;
  E_AdventureQuestCategory category{};
  E_AdventureQuestType type{};
  int count = 0;
  int point = 0;  ///< Pass experience.
  int reward = 0;
  E_ResetType reset_type{};

  VELKARO_TABLE(AdventureQuestData, index, category, type, count, point, reward, reset_type);
};

}  // namespace velkaro

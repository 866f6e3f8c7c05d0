/*
 * Resets the adventure pass for a new season and turns quest points into levels, where the highest
 * level comes from the pass rows of the current group.
 */
#include "game/model/player/AdventurePassRecord.h"

#include "game/model/player/AdventureRecord.h"
#include "game/model/tables/PassData.h"

namespace velkaro {

void AdventurePassRecord::Init() {
  *this = {};
  Season = 1;
  Level = 1;
  StartSeason(AdventureRecord::kSeasonDays);
}

void AdventurePassRecord::AddExp(int point) {
  int topLevel = 0;
  for (const PassData& row : PassData::PassDataList) {
    if (row.group == Season) topLevel = std::max(topLevel, row.level);
  }
  if (Level >= topLevel) return;
  // Level 3 with 80 Exp gaining 250 points has 330, rises to level 6 and keeps 30. At the top
  // level the loop stops and leaves the remainder in Exp.
  for (Exp += point; Exp >= kExpPerLevel && Level < topLevel; Exp -= kExpPerLevel) ++Level;
}

}  // namespace velkaro

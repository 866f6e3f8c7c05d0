// The analytics events of the adventure's records. None of them throws.
#pragma once

#include "game/model/player/AdventurePassRecord.h"
#include "game/model/player/AdventureRecord.h"

namespace velkaro {

void SendAdventureEndLog(const AdventureRecord& endedSeason);
void SendPassQuestCompleteLog(const AdventureQuestData& questData, const AdventurePassRecord& pass);
/// Reports a lost run, with everything that the player had taken into it.
void SendAdventureFailureLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType);
/// A start or a retry on the map, with what the ship carries.
void SendAdventureExploreLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType);
/// A claim on the map.
void SendAdventureRewardLog(const SpaceShipRecord& ship, E_AdventureObjectType objectType);

}  // namespace velkaro

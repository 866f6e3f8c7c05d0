// What the screens ask of the tables and the player's state together. Lists keep the table's order, and a single row
// is null when there is none.
#pragma once

#include <vector>

#include "base/BigNumber.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/model/tables/EventOneTimeData.h"
#include "game/model/tables/PassData.h"
#include "game/model/tables/StageData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro::Const {

int GetChapterCount();
int GetStageCount(E_GameMode mode);
const StageData* GetStageData(int chapter, int stage, int level);
const StageData* GetDungeonData(E_GameMode mode);

/// The products of a category that the shop shows this player.
std::vector<const StoreData*> GetStoreDataList(E_StoreCategory category);
/// The cheapest crystal package that lets the player pay `price`, or else the dearest.
const StoreData* GetRecommendCrystalPackage(int price);
/// The cheapest banner package on sale that lets the player pay `cost` of an item.
const StoreData* GetRecommendItemPackage(E_ItemType type, BigNumber cost);

/// The floors of the running season; none while the event is closed.
std::vector<const EventOneTimeData*> GetOneTimeFloorDatas();
int GetOneTimeEventGroup();
E_ItemType GetOneTimeEventTicketType();

/// In display order.
std::vector<E_GearType> GetPlanetWeaponTypes();

/// The levels of the current pass season; none while the pass is closed.
std::vector<const PassData*> GetPassDatas();
std::vector<const AdventureQuestData*> GetAdventureQuestDatas(E_AdventureQuestCategory category);

}  // namespace velkaro::Const

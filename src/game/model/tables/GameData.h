// All the game-data tables.
#pragma once

#include <tuple>

#include "game/model/tables/AdventueObjectData.h"
#include "game/model/tables/AdventureQuestData.h"
#include "game/model/tables/BoardModuleData.h"
#include "game/model/tables/ConstData.h"
#include "game/model/tables/DefineData.h"
#include "game/model/tables/DiggerData.h"
#include "game/model/tables/EnemyData.h"
#include "game/model/tables/EventOneTimeData.h"
#include "game/model/tables/GearData.h"
#include "game/model/tables/GroundData.h"
#include "game/model/tables/PassData.h"
#include "game/model/tables/PlanetWeaponQuestData.h"
#include "game/model/tables/PriceData.h"
#include "game/model/tables/ProjectileData.h"
#include "game/model/tables/QuestData.h"
#include "game/model/tables/RewardData.h"
#include "game/model/tables/SkillData.h"
#include "game/model/tables/SpaceShipLevelData.h"
#include "game/model/tables/StageData.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

/// The row types, in the order in which they load.
using AllTables =
    std::tuple<StageData, EnemyData, GroundData, ProjectileData, GearData, SkillData, DiggerData, BoardModuleData,
               RewardData, PriceData, StoreData, QuestData, PassData, EventOneTimeData, AdventueObjectData,
               AdventureQuestData, PlanetWeaponQuestData, SpaceShipLevelData, ConstData, DefineData>;

}  // namespace velkaro

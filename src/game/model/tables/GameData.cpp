/*
 * Gives each row type in AllTables its static list and index map, which start empty and unloaded
 * until ReplaceRows fills them.
 */
#include "game/model/tables/GameData.h"

namespace velkaro {

// A type added to AllTables needs a line here too, or its statics stay undefined at link time.
VELKARO_TABLE_ROWS(StageData);
VELKARO_TABLE_ROWS(EnemyData);
VELKARO_TABLE_ROWS(GroundData);
VELKARO_TABLE_ROWS(ProjectileData);
VELKARO_TABLE_ROWS(GearData);
VELKARO_TABLE_ROWS(SkillData);
VELKARO_TABLE_ROWS(DiggerData);
VELKARO_TABLE_ROWS(BoardModuleData);
VELKARO_TABLE_ROWS(RewardData);
VELKARO_TABLE_ROWS(PriceData);
VELKARO_TABLE_ROWS(StoreData);
VELKARO_TABLE_ROWS(QuestData);
VELKARO_TABLE_ROWS(PassData);
VELKARO_TABLE_ROWS(EventOneTimeData);
VELKARO_TABLE_ROWS(AdventueObjectData);
VELKARO_TABLE_ROWS(AdventureQuestData);
VELKARO_TABLE_ROWS(PlanetWeaponQuestData);
VELKARO_TABLE_ROWS(SpaceShipLevelData);
VELKARO_TABLE_ROWS(ConstData);
VELKARO_TABLE_ROWS(DefineData);

}  // namespace velkaro

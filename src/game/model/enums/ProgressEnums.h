#pragma once

#include "base/Enum.h"

namespace velkaro {

/// The tabs of the lobby.
VELKARO_ENUM(E_LobbyMenu, None = 0, Equipment, Stage, SlotMachine, Dungeon, Shop, Digger, Board);

/// What clearing a level can open. Gears find their member by name.
VELKARO_ENUM(E_ContentsOpenType, None = 0, New_Gear_Missile, New_Gear_RobotFactory, New_Gear_MrDynamite,
             New_Gear_DiceBuster, New_Gear_DoublePang, New_Gear_Plasmatron, New_PlanetWeapon_Hive,
             New_PlanetWeapon_Shell, New_PlanetWeapon_Volcano, New_PlanetWeapon_IcicleMaker, New_PlanetWeapon_GasGun,
             Dungeon_A, PlanetWeapon, Digger, Event, SpaceAdventure, Board);

/// What a guide quest counts.
VELKARO_ENUM(E_QuestType, None = 0, Stage_Clear, Watch_Ads, Clear_Dungeon, Summon_Digger, Use_SlotMachine,
             Claim_MiningReward, Accept_Notification, Check_Play_Together, Get_PlanetWeapon, Reinforce_PlanetWeapon);

/// The lifetime counters of the save record.
VELKARO_ENUM(E_RecordCountKeys, AdWatchCount = 0, BuyInAppCountTotal, HeartBeartCount);

}  // namespace velkaro

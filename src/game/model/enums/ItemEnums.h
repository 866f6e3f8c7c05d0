#pragma once

#include "base/Enum.h"

namespace velkaro {

/// Item ids, in ranges by kind between _Start and _End markers. Gears and diggers are found from them by member name.
/// PlanetWeapon_Start shares its number with PlanetWeapon_Hive, whose name the number goes by.
VELKARO_ENUM(E_ItemType, None = 0, Energy, Ticket_Reload_Skill, Ticket_SKip_Ads, Ticket_SKip_Adventure, Key_A = 1001,
             Key_B, Key_C, Key_D, Key_E, Coin_A = 2001, Coin_B, Coin_C, Coin_D, Coin_E, Warp_Card = 2101, Pick,
             OneTime_Ticket_A = 2201, OneTime_Ticket_B, Upgrade_Core = 2302, Crystal = 3001, Chip_Start = 4001,
             Chip_MachineGun = 4101, Chip_Drone, Chip_Ball, Chip_Saw, Chip_Missile, Chip_Worker, Chip_RobotFactory,
             Chip_MrDynamite, Chip_DiceBuster, Chip_DoublePang, Chip_Plasmatron, Chip_End = 5000, Gear_Start,
             Gear_MachineGun = 5101, Gear_Drone, Gear_Ball, Gear_Saw, Gear_Missile, Gear_Worker, Gear_RobotFactory,
             Gear_MrDynamite, Gear_DiceBuster, Gear_DoublePang, Gear_Plasmatron, Gear_End = 6000, Digger_Start,
             Digger_MachineGun_A = 6101, Digger_MachineGun_B, Digger_Drone_A, Digger_Drone_B, Digger_Ball_A,
             Digger_Ball_B, Digger_Saw_A, Digger_Saw_B, Digger_Missile_A, Digger_Missile_B, Digger_Worker_A,
             Digger_Worker_B, Digger_RobotFactory_A, Digger_RobotFactory_B, Digger_MrDynamite_A, Digger_MrDynamite_B,
             Digger_DiceBuster_A, Digger_DiceBuster_B, Digger_DoublePang_A, Digger_DoublePang_B, Digger_Plasmatron_A,
             Digger_Plasmatron_B, Digger_Event_A = 6501, Digger_Event_B, Digger_Event_Up_A, Digger_Event_Up_B,
             Digger_End = 7000, PlanetWeapon_Start, PlanetWeapon_Hive = PlanetWeapon_Start, PlanetWeapon_Shell,
             PlanetWeapon_Volcano, PlanetWeapon_IcicleMaker, PlanetWeapon_GasGun, PlanetWeapon_IronDragon,
             PlanetWeapon_End = 8000, Adventure_Only_Start, Adventure_Energy = 8101, Stella_Energy = 8201,
             Adventure_Only_End = 9000, Skip_Ads = 9000001);

/// How a price is paid.
VELKARO_ENUM(E_PriceType, Free = 0, Ad = 1001, RealMoney = 3001, Item = 4001);

/// The list of the shop that a product belongs to.
VELKARO_ENUM(E_StoreCategory, None = 0, Crystal, Package, Limited, Free, Adventure_Space_1, Adventure_Space_2,
             Adventure_Space_3);

/// The period after which a counter, quest or purchase limit starts again.
VELKARO_ENUM(E_ResetType, Never = 0, Daily, Weekly, Monthly);

}  // namespace velkaro

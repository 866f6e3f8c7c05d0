#pragma once

#include "base/Enum.h"

namespace velkaro {

/// Everything the board can carry. "No gear" is None, not 0. Items, skills and unlock notices find their gear by
/// member name.
VELKARO_ENUM(E_GearType, Worker = 0, FeverModeDrill, MachineGun, Drone, Saw, Ball, Missile, Hive, Shell, Volcano,
             IcicleMaker, RobotFactory, DiceBuster, MrDynamite, DoublePang, Plasmatron, GasGun, IronDragon, BM_Gun,
             BM_Flamer, BM_Electro, BM_Speaker, BM_Magic, BM_Forest, BM_Heaven, None = 99999);

/// Where a gear comes from.
VELKARO_ENUM(E_GearCategory, None = 0, Default, PlanetWeapon, BoardModule);

/// The cards of a run. The offer rules read the member names ("_Add", "_Upgrade_").
VELKARO_ENUM(E_SkillType, None = 0, MachineGun_Add, MachineGun_Power_Up, MachineGun_Range_Up, MachineGun_Upgrade_A,
             MachineGun_Upgrade_B, Drone_Add, Drone_Power_Up, Drone_Reduce_Delay, Drone_Upgrade_A, Drone_Upgrade_B,
             Ball_Add, Ball_Power_Up, Ball_Bounce_Up, Ball_Upgrade_A, Ball_Upgrade_B, Saw_Add, Saw_Power_Up,
             Saw_Speed_Up, Saw_Upgrade_A, Saw_Upgrade_B, Missile_Add, Missile_Power_Up, Missile_Range_Up,
             Missile_Reduce_Delay, Missile_Upgrade_A, Missile_Upgrade_B, Worker_Add, Worker_Speed_Up, Worker_Exp_Up,
             Worker_Upgrade_A, Worker_Upgrade_B, RobotFactory_Add, RobotFactory_Power_Up, RobotFactory_Reduce_Delay,
             RobotFactory_Upgrade_A, RobotFactory_Upgrade_B, MrDynamite_Add, MrDynamite_Power_Up,
             MrDynamite_Reduce_Delay, MrDynamite_Upgrade_A, MrDynamite_Upgrade_B, DiceBuster_Add, DiceBuster_Power_Up,
             DiceBuster_Reduce_Delay, DiceBuster_Upgrade_A, DiceBuster_Upgrade_B, DoublePang_Add, DoublePang_Power_Up,
             DoublePang_Reduce_Delay, DoublePang_Upgrade_A, DoublePang_Upgrade_B, Plasmatron_Add, Plasmatron_Power_Up,
             Plasmatron_Reduce_Delay, Plasmatron_Upgrade_A, Plasmatron_Upgrade_B, Hive_Add = 100001, Hive_Power_Up,
             Hive_Reduce_Delay, Hive_Upgrade_A, Hive_Upgrade_B, Shell_Add, Shell_Power_Up, Shell_Reduce_Delay,
             Shell_Upgrade_A, Shell_Upgrade_B, Volcano_Add, Volcano_Power_Up, Volcano_Reduce_Delay, Volcano_Upgrade_A,
             Volcano_Upgrade_B, IcicleMaker_Add, IcicleMaker_Power_Up, IcicleMaker_Reduce_Delay, IcicleMaker_Upgrade_A,
             IcicleMaker_Upgrade_B, GasGun_Add, GasGun_Power_Up, GasGun_Reduce_Delay, GasGun_Upgrade_A,
             GasGun_Upgrade_B, IronDragon_Add, IronDragon_Power_Up, IronDragon_Reduce_Delay, IronDragon_Upgrade_A,
             IronDragon_Upgrade_B, Buff_Start = 200001, Heart_Inc, DownSpeed_Dec, JumpGauge_Inc, All_Weapon_Power_Up,
             Buff_End = 300000, Debuff_Start, Heart_Dec, DownSpeed_Inc, JumpGauge_Dec, All_Weapon_Power_Down,
             Debuff_End = 400001);

/// The group of a skill row; Utilities are the buffs and debuffs.
VELKARO_ENUM(E_SkillCategory, DefaultWeapon = 0, PlanetWeapon, Utilities);

/// The kind of a board module.
VELKARO_ENUM(E_BoardModuleType, Machine = 0, Floor, Weapon);

/// The places on the board that take a module.
VELKARO_ENUM(E_BoardModulePartsType, None = 0, Machine, Floor, Weapon_L, Weapon_R);

/// What a planet-weapon quest counts.
VELKARO_ENUM(E_PlanetWeaponQuestType, None = 0, Get, Upgrade, Evolve);

/// The bonus a planet-weapon quest grants.
VELKARO_ENUM(E_PlanetWeaponQuestRewardType, None = 0, PWQ_Worker_Exp_Up, PWQ_All_Power_Up, PWQ_Hive_Power_Up,
             PWQ_Shell_Power_Up, PWQ_Volcano_Power_Up, PWQ_IcicleMaker_Power_Up, PWQ_GasGun_Power_Up,
             PWQ_IronDragon_Power_Up);

}  // namespace velkaro

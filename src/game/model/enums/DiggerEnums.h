#pragma once

#include "base/Enum.h"

namespace velkaro {

/// The kind of a digger; its item is named "Digger_" and the member name.
VELKARO_ENUM(E_DiggerType, MachineGun_A = 0, MachineGun_B, Drone_A, Drone_B, Ball_A, Ball_B, Saw_A, Saw_B, Missile_A,
             Missile_B, Worker_A, Worker_B, RobotFactory_A, RobotFactory_B, MrDynamite_A, MrDynamite_B, DiceBuster_A,
             DiceBuster_B, DoublePang_A, DoublePang_B, Plasmatron_A, Plasmatron_B, Event_A = 1001, Event_B, Event_Up_A,
             Event_Up_B);

/// What an option of a digger strengthens. There is no "none".
VELKARO_ENUM(E_DiggerOptionType, MachineGun_Power_Up = 0, Drone_Power_Up, Ball_Power_Up, Saw_Power_Up, Missile_Power_Up,
             RobotFactory_Power_Up, MrDynamite_Power_Up, DiceBuster_Power_Up, DoublePang_Power_Up, Plasmatron_Power_Up,
             Inc_Star_Coin_Earn = 1001, Inc_Jump_Gauge, Inc_Down_Gauge, Inc_Fever_Point, Worker_Speed_Up, Worker_Exp_Up,
             All_Plant_Weapon_Power_Up = 2001, MachineGun_Upgrade_A = 4001, MachineGun_Upgrade_B, Drone_Upgrade_A,
             Drone_Upgrade_B, Ball_Upgrade_A, Ball_Upgrade_B, Saw_Upgrade_A, Saw_Upgrade_B, Missile_Upgrade_A,
             Missile_Upgrade_B, Worker_Upgrade_A, Worker_Upgrade_B, RobotFactory_Upgrade_A, RobotFactory_Upgrade_B,
             MrDynamite_Upgrade_A, MrDynamite_Upgrade_B, DiceBuster_Upgrade_A, DiceBuster_Upgrade_B,
             DoublePang_Upgrade_A, DoublePang_Upgrade_B, Plasmatron_Upgrade_A, Plasmatron_Upgrade_B);

}  // namespace velkaro

#pragma once

#include "base/Enum.h"

namespace velkaro {

/// The things found on the adventure map.
VELKARO_ENUM(E_AdventureObjectType, None = 0, Asteroid, Asteroid_Special, Capsule, Capsule_Special, RandomCapsule,
             RandomCapsule_Special, Satellite, Satellite_Special, Alien, Alien_Special, Planet, Boss);

/// Whether a quest belongs to the pass or opens the next space.
VELKARO_ENUM(E_AdventureQuestCategory, PASS = 0, NEXT_ADVENTURE_1, NEXT_ADVENTURE_2, NEXT_ADVENTURE_3);

/// What an adventure quest counts.
VELKARO_ENUM(E_AdventureQuestType, None = 0, Adventure_Visit_Today, Adventure_Enter_Asteroid, Adventure_Enter_Capsule,
             Adventure_Enter_Satelite, Adventure_Enter_RandomCapsule, Adventure_Enter_Alien,
             Adventure_Enter_Asteroid_Special, Adventure_Enter_Capsule_Special, Adventure_Enter_Satelite_Special,
             Adventure_Enter_RandomCapsule_Special, Adventure_Enter_Alien_Special, Adventure_Clear_Planet,
             Adventure_Clear_Boss, Adventure_Ship_Level, Adventure_Use_Energy);

/// The bonus of a space-ship level.
VELKARO_ENUM(E_AdventureSkillType, None = 0, AddPlanetWeaponSlot, AddDiggerSlot, IncObjectReward, IncMaxAdventureEnergy,
             IncSpaceShipSpd, IncPlanetWeaponPower, ReduceAdventureDur);

/// The tier of the adventure pass.
VELKARO_ENUM(E_PassPurchaseType, Free = 0, Elite, Master);

}  // namespace velkaro

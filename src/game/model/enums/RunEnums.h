#pragma once

#include "base/Enum.h"

namespace velkaro {

/// What kind of run is played. Keys the save record, so the numbers never change.
VELKARO_ENUM(E_GameMode, None = 0, Stage, Dungeon_A, Dungeon_B, Dungeon_C, Dungeon_D, Dungeon_E, Event_A, Event_B,
             Adventure_A, Adventure_B, Adventure_C, Adventure_D, Adventure_Boss_A, Adventure_Boss_B, Adventure_Boss_C);

/// The kind of a ground row.
VELKARO_ENUM(E_GroundType, None = 0, Normal, Polluted, Star);

}  // namespace velkaro

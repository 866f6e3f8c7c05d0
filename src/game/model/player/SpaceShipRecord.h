#pragma once

#include <array>

#include "engine/math/Vec2.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

/// The adventure's ship: its level, what it carries and where it was left.
struct SpaceShipRecord {
  static constexpr int kNoDigger = 0;

  /// Back to an empty ship of level 1 at the start of the map.
  void Reset();
  /// How many slots, counted from the first, the ship's level has opened.
  int GetMaxWeaponSlotCount() const;
  int GetMaxDiggerSlotCount() const;
  bool operator==(const SpaceShipRecord&) const = default;

  int Level = 1;
  /// Rows of the digger table.
  std::array<int, 5> DiggerSlot{};
  std::array<E_GearType, 4> PlanetWeaponSlot{E_GearType::None, E_GearType::None, E_GearType::None, E_GearType::None};
  Vec2 LastPosition;
};

}  // namespace velkaro

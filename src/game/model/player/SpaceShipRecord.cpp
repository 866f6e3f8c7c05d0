/*
 * Resets the ship's record and adds the balancing bonus to a base count to tell how many slots are
 * open.
 */
#include "game/model/player/SpaceShipRecord.h"

#include "game/model/rules/Balancing.h"

namespace velkaro {
namespace {

constexpr int kBaseSlotCount = 2;
constexpr Vec2 kStartPosition{0, -10};

// The cast drops any fraction: a bonus of 1.0 gives 3 slots, and 0 leaves the base 2.
int SlotCount(E_AdventureSkillType bonus) {
  return kBaseSlotCount + static_cast<int>(Balancing::GetSpaceShipLevelValue(bonus));
}

}  // namespace

void SpaceShipRecord::Reset() {
  Level = 1;
  DiggerSlot.fill(kNoDigger);
  PlanetWeaponSlot.fill(E_GearType::None);
  LastPosition = kStartPosition;
}

int SpaceShipRecord::GetMaxWeaponSlotCount() const { return SlotCount(E_AdventureSkillType::AddPlanetWeaponSlot); }

int SpaceShipRecord::GetMaxDiggerSlotCount() const { return SlotCount(E_AdventureSkillType::AddDiggerSlot); }

}  // namespace velkaro

#pragma once

#include "game/model/tables/GameData.h"
#include "game/run/weapons/GearRoot.h"

namespace velkaro {

/// Base of the planet weapons, whose first upgrade always makes them attack more often.
class PlanetWeaponRoot : public GearRoot {
 public:
  void UpdateAttackDelay() override {
    GearRoot::UpdateAttackDelay();
    const E_GearType type = GetData().gear_type;
    Hasten(SkillValue(SkillOf(type, "Upgrade_A")) + SkillValue(SkillOf(type, "Reduce_Delay")));
  }
};

}  // namespace velkaro

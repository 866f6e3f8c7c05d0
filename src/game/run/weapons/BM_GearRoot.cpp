#include "game/run/weapons/BM_GearRoot.h"

#include "game/model/rules/Balancing.h"

namespace velkaro {

BigNumber BM_GearRoot::GetDamage() const { return Balancing::GetGearDamage(boardModuleUid); }

}  // namespace velkaro

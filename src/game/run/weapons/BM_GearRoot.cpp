/*
 * Gives the weapon modules their damage, their set check and a shared area strike. Damage is
 * looked up by the module's uid, so `SetUid` has to come before the first hit; without it an error
 * is logged and the plain gear damage used.
 */
#include "game/run/weapons/BM_GearRoot.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/run/weapons/Targets.h"

namespace velkaro {

BigNumber BM_GearRoot::GetDamage() const {
  if (!boardModuleUid.empty()) return Balancing::GetGearDamage(boardModuleUid);
  Log::Error("!!!!!! -Board Uid is null or empty- !!!!!!");
  return GearRoot::GetDamage();
}

bool BM_GearRoot::HasSetEffect() const {
  const BoardModuleData& row = BoardModuleData::BoardModuleDataList.Get(&BoardModuleData::gear_index, GetData().index);
  return GameRoot::UDS().IsBoardModuleSetEffectEnabled(row);
}

void BM_GearRoot::StrikeArea(const Rect& area, int most) const {
  const BigNumber damage = GetDamage();
  for (const Ref<UnitRoot>& unit : EnemiesAndRows()) {
    // Tested afresh at each step, since an earlier hit may have deactivated this unit.
    if (!unit || !unit->node.IsActive() || unit->node.Y() > node.Y()) continue;
    const Collider* box = unit->node.TryGet<Collider>();
    if (!box || !box->IsLive() || !box->Bounds().Overlaps(area)) continue;

    Hurt(*unit, damage, box->ClosestPoint(area.Center()));
    // Only real hits count. `most` has to be at least 1, as it is taken down before the
    // comparison.
    if (--most == 0) return;
  }
}

}  // namespace velkaro

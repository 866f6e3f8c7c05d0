/*
 * Gives purchase and quest records their behaviour; a quest's progress comes from its stored
 * `Count` or from the player's current state, depending on its type.
 */
#include "game/model/player/Records.h"

#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

bool IsFullyUpgraded(const PlanetWeaponRecord& weapon) {
  return weapon.Level >= Const::MAX_PLANET_WEAPON_LEVEL && weapon.Grade >= Const::MAX_PLANET_WEAPON_GRADE;
}

}  // namespace

void PurchaseRecord::Init(int pIdx, int pCount, DateTime pTime) {
  Index = pIdx;
  PurchaseCount = pCount;
  PurchaseTime = pTime;
}

void PurchaseRecord::IncPurchaseCount() {
  ++PurchaseCount;
  PurchaseTime = TimeSystem::GetCurTime();
}

// Throws if the store table no longer has this row.
std::string PurchaseRecord::GetSku() const { return ComponentExtensions::GetSku(StoreData::StoreDataMap.at(Index)); }

int QuestRecord::GetCount() const {
  const QuestData& quest = QuestData::QuestDataMap.at(Index);
  switch (quest.type) {
    case E_QuestType::Stage_Clear:
      return Const::GetStagePoint();
    case E_QuestType::Get_PlanetWeapon:
      return GameRoot::UDS().GetPlanetWeaponQuestCount(E_PlanetWeaponQuestType::Get);
    case E_QuestType::Reinforce_PlanetWeapon:
      // A player with nothing left to upgrade must not be stuck here.
      return std::ranges::all_of(GameRoot::UDS().GetPlanetWeaponList(), IsFullyUpgraded) ? quest.count : Count;
    default:
      return Count;
  }
}

bool QuestRecord::IsCompleted() const {
  // After the last quest `Index` lies past the table, where `GetCount` would throw, so the lookup
  // must come first.
  const QuestData* quest = QuestData::QuestDataMap.Find(Index);
  return quest && GetCount() >= quest->count;
}

void QuestRecord::Clear() {
  IsRewardReceived = false;
  // This may step past the last quest, which is how `IsAllClear` recognises the end.
  ++Index;
  Count = 0;
}

bool QuestRecord::IsAllClear() const {
  const QuestData& last = QuestData::QuestDataList.back();
  // Comparing a count with a group number relies on groups numbered from 1 without gaps and
  // claimed once each: if the last group is 5, five claims are needed.
  return Index > last.index && std::ssize(ClaimedClearRewards) == last.group;
}

}  // namespace velkaro

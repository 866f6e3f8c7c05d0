/*
 * Shows one digger's bay with its job's progress, and the player's energy. A bay keeps only the
 * object's index and looks the record up afresh for each refresh or tap, so a job that has left
 * the season's list simply reads as an empty bay. SetRecord, a one-second tick and a dropped job
 * all end in CheckProgress, which sets the bay's look from the record and the lock.
 */
#include "game/adventure/Adventure_ObjectProgressInfo.h"

#include "game/adventure/AdventureManager.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Balancing.h"
#include "game/model/rules/Term.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {

void Adventure_ObjectProgressInfo::Start() {
  Every(1, [this] {
    if (node.IsActive() && objIdx) CheckProgress();
  });
}

const AdventureObjectRecord* Adventure_ObjectProgressInfo::Record() const {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  return record && objIdx ? record->GetAdventureObjectRecord(*objIdx) : nullptr;
}

void Adventure_ObjectProgressInfo::SetRecord(const AdventureObjectRecord* record, bool isLock) {
  objIdx = record ? std::optional(record->ObjectIdx) : std::nullopt;
  if (record) {
    objectImage->sprite =
        AtlasManager::Instance().GetSprite(E_AtlasType::Contents, fmt::format("Adventure_{}", record->ObjectType));
  }
  // Must be set before CheckProgress, which reads the lock to decide whether the bay takes a tap.
  lockIcon->SetActive(isLock);
  CheckProgress();
}

void Adventure_ObjectProgressInfo::CheckProgress() {
  const AdventureObjectRecord* record = Record();
  objectImage->node.SetActive(record != nullptr);
  objectProgress->node.SetActive(record != nullptr);
  objectProgressText->node.SetActive(record != nullptr);
  bool done = false;
  if (record) {
    done = record->IsDone();
    const double total = (record->EndDate - record->StartDate).TotalSeconds();
    // For a job of 3600 seconds with 900 left the share is 1 - 0.25, shown as "75%". The text
    // drops fractions, so 99.6 reads "99%". A job of no length counts as full, which also avoids
    // dividing by zero.
    const double left = (record->EndDate - TimeSystem::GetCurTime()).TotalSeconds();
    // A clock set back before the start reads as a job not begun, never as less than nothing.
    const float share = done || total <= 0 ? 1 : std::clamp(static_cast<float>(1 - left / total), 0.0f, 1.0f);
    objectProgress->SetValue(share);
    objectProgressText->SetText(done ? "100%" : fmt::format("{}%", static_cast<int>(100 * share)));
  }
  completeEffect->SetActive(done);
  redDot->SetActive(done);
  // An empty bay takes no tap; a locked one says that it is locked.
  node.Get<Button>().SetInteractable(record || lockIcon->IsActiveSelf());
}

void Adventure_ObjectProgressInfo::OnClick() {
  // The lock is checked first, so a locked bay only ever gives the alert.
  if (lockIcon->IsActiveSelf()) {
    PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Adventure_Not_Open_Digger_Slot"));
    return;
  }
  AdventureManager* manager = AdventureManager::Instance();
  const AdventureObjectRecord* record = Record();
  if (!record || !manager || !manager->ship) return;
  AdventureObject* obj = manager->adventureMap ? manager->adventureMap->GetAdventureObject(record->ObjectIdx) : nullptr;
  // With the object active on the map, the tap sends the ship towards it and the record stays
  // untouched.
  if (obj && obj->node.IsActive()) return manager->ship->StartAutoMovement(obj->node);

  // The object is on no map of the galaxy: the job is dropped unpaid, which frees its digger.
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  // Copied out before the erase, after which the record pointer may no longer be valid.
  const int idx = record->ObjectIdx;
  season.ClearRecords[idx] = TimeSystem::GetCurTime();
  std::erase_if(season.AdventureObjectRecords,
                [idx](const AdventureObjectRecord& entry) { return entry.ObjectIdx == idx; });
  // Forgetting the index stops the tick for this bay, so CheckProgress is called here to draw it
  // empty.
  objIdx.reset();
  CheckProgress();
  PopupManager::Instance().ShowAlert(Term("AlertMsg/Msg_Not_Found_Obj"));
}

void Adventure_EnergyProgress::Start() {
  // Fills the bar straight away; the tick then follows changes while the node is active.
  UpdateUI();
  Every(1, [this] {
    if (node.IsActive()) UpdateUI();
  });
}

void Adventure_EnergyProgress::UpdateUI() {
  const BigNumber held = GameRoot::UDS().GetItemCount(E_ItemType::Adventure_Energy);
  const int most = Balancing::GetAdventureMaxEnergy();
  // The bar stops at full when more energy is held than the maximum, while the text still gives
  // the real count. The divisor is at least 1, so a maximum of 0 does not divide by zero.
  energyProgress->SetValue(std::min(1.0f, static_cast<float>(held.ToDouble() / std::max(1, most))));
  energyProgressText->SetText(fmt::format("{}/{}", ToAlphabet(held), most));
}

}  // namespace velkaro

/*
 * Draws the ship's digger bays and weapon mounts from the season's record and lets the player fill
 * them. A tap opens a picker popup for the slot, the choice is written to the record, and the
 * slot's refresh action is called to redraw. Digger bays also play a reveal of their cover,
 * guarded by a flag so that it starts once.
 */
#include "game/adventure/Adventure_ShipSlots.h"

#include "engine/task/Wait.h"
#include "engine/tween/Tween.h"
#include "game/adventure/AdventureEquipLists.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

constexpr float kFirstUnlockSeconds = 0.5f;
constexpr float kUnlockStepSeconds = 0.25f;

// The record is fetched anew on each call, so no slot keeps a reference to it. A closed adventure
// throws here instead of handing out a null.
AdventureRecord& Season() {
  AdventureRecord* record = GameRoot::UDS().GetAdventureRecord();
  if (!record) throw std::runtime_error("The adventure is closed");
  return *record;
}

}  // namespace

bool Adventure_DiggerSlot::IsUsable() const { return slotIndex < Season().SpaceShip.GetMaxDiggerSlotCount(); }

void Adventure_DiggerSlot::Init() {
  // This comes before UpdateUI because it raises isUnLockAnimPlay ahead of its first wait. In the
  // other order UpdateUI would start the immediate reveal first.
  if (IsUsable()) ShowUnlockAnim(false);
  UpdateUI();
}

Task<> Adventure_DiggerSlot::ShowUnlockAnim(bool immediate) {
  isUnLockAnimPlay = true;
  if (!immediate) {
    co_await RealDelay(kFirstUnlockSeconds);
    // The bays open one after another: slot 0 waits 0.5 seconds, slot 2 waits 0.5 + 2 * 0.25 = 1
    // second.
    co_await RealDelay(kUnlockStepSeconds * static_cast<float>(slotIndex));
  }
  Node& cover = *lockedContainer;
  co_await tween::Scale(cover, 0, 0.3f).Eased(Ease::InBack).Unscaled();
  cover.SetActive(false);
}

void Adventure_DiggerSlot::UpdateUI() {
  const bool usable = IsUsable();
  lockIcon->SetActive(!usable);
  // A locked bay takes no tap; its lock says why.
  node.Get<Button>().SetInteractable(usable);
  // Reached by a bay that was locked at Init and has opened since; it skips the staggered wait.
  if (usable && !isUnLockAnimPlay) ShowUnlockAnim(true);
  if (!usable) {
    lockedContainer->SetActive(true);
    lockedContainer->SetScale(1);
  }
  // Index 0 stands for an empty bay, so it is not looked up in the table.
  const int equipped = Season().GetEquippedDigger(slotIndex);
  activeContainer->SetActive(equipped != 0);
  diggerIcon->node.SetActive(equipped != 0);
  addIcon->SetActive(equipped == 0 && usable);
  if (const DiggerData* row = equipped != 0 ? DiggerData::DiggerDataMap.Find(equipped) : nullptr) {
    diggerIcon->sprite = AtlasManager::Instance().GetDiggerSprite(row->digger_type);
  }
}

Task<> Adventure_DiggerSlot::OnClickAdd() {
  if (!IsUsable()) co_return;
  auto& picker = PopupManager::Instance().Add<AdventueDiggerListPopup>("PopupSpaceAdventure_EqDiggerList");
  picker.targetSlot = slotIndex;
  picker.SetOnSelectAction(Bind(*this, [this](int diggerIdx) {
    Season().EquipDigger(slotIndex, diggerIdx);
    // The slot does not redraw itself after the change; that is left to whoever set refreshAction.
    if (refreshAction) refreshAction();
  }));
}

void Adventure_PlanetWeaponSlot::UpdateUI() {
  // Slots count from 0: with a maximum of 2, slots 0 and 1 are usable.
  const bool usable = slotIndex < Season().SpaceShip.GetMaxWeaponSlotCount();
  activeContainer->SetActive(usable);
  lockedContainer->SetActive(!usable);
  node.Get<Button>().SetInteractable(usable);
  const E_GearType weapon = Season().GetEquippedPlanetWeapon(slotIndex);
  planetWeaponIcon->node.SetActive(weapon != E_GearType::None);
  glowObj->SetActive(weapon != E_GearType::None);
  addIcon->SetActive(weapon == E_GearType::None);
  if (weapon != E_GearType::None) {
    planetWeaponIcon->sprite = AtlasManager::Instance().GetSprite(E_AtlasType::Gear, EnumName(weapon));
  }
}

Task<> Adventure_PlanetWeaponSlot::OnClickAdd() {
  if (slotIndex >= Season().SpaceShip.GetMaxWeaponSlotCount()) co_return;
  auto& picker = PopupManager::Instance().Add<AdventurePlanetWeaponListPopup>("PopupSpaceAdventure_EqPlanetWeaponList");
  picker.targetSlot = slotIndex;
  picker.SetOnSelectAction(Bind(*this, [this](E_GearType weapon) {
    Season().EquipePlanetWeapon(slotIndex, weapon);
    if (refreshAction) refreshAction();
  }));
}

}  // namespace velkaro

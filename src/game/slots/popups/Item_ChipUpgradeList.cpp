/*
 * Turns a gear's attack into damage a second and writes it, shortened by `ToAlphabet`, beside the
 * gear's name.
 */
#include "game/slots/popups/Item_ChipUpgradeList.h"

#include "game/model/rules/Rules.h"
#include "game/slots/SlotParts.h"

namespace velkaro {
namespace {

std::string DpsText(E_GearType gear, BigNumber attack) { return ToAlphabet(Balancing::GetGearDps(gear, attack)); }

}  // namespace

// Needs `gearType` set and all three labels bound.
void Item_ChipUpgradeList::SetBeforeAndAfter(int before, int after) {
  gearNameText->SetText(slots::GearName(gearType));
  atkBeforeText->SetText(DpsText(gearType, Balancing::GetGearAtk(gearType, before)));
  atkAfterText->SetText(DpsText(gearType, Balancing::GetGearAtk(gearType, after)));
}

// Leaves `atkBeforeText` alone, so it also serves rows without that label.
void Item_ChipUpgradeList::SetAddedGearAtk() {
  gearNameText->SetText(slots::GearName(gearType));
  atkAfterText->SetText(DpsText(gearType, Balancing::GetGearAtk(gearType)));
}

}  // namespace velkaro

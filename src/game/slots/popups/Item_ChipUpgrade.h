#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/slots/SlotParts.h"

namespace velkaro {

/// A gear's picture, and its level before and after a level-up.
class Item_ChipUpgrade final : public Component {
 public:
  Ref<Image> gearIcon;
  Ref<Label> levelBeforeText;
  Ref<Label> levelAfterText;

  void SetType(E_GearType type) {
    gearType = type;
    gearIcon->sprite = slots::GearArt(type);
  }
  E_GearType GetGearType() const { return gearType; }

  void SetLevel(int before, int after) {
    levelBeforeText->SetText(slots::LevelText(before));
    levelAfterText->SetText(slots::LevelText(after));
  }

 private:
  E_GearType gearType = E_GearType::None;
};

}  // namespace velkaro

#pragma once

#include "engine/render/Label.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

/// A gear's name and its damage a second.
class Item_ChipUpgradeList final : public Component {
 public:
  E_GearType gearType = E_GearType::None;
  Ref<Label> gearNameText;
  Ref<Label> atkBeforeText;
  Ref<Label> atkAfterText;

  E_GearType GetGearType() const { return gearType; }
  /// At those two levels.
  void SetBeforeAndAfter(int before, int after);
  /// As it is now.
  void SetAddedGearAtk();
};

}  // namespace velkaro

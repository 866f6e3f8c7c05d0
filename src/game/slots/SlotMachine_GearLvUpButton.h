#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Element.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/tables/StoreData.h"

namespace velkaro {

class LimitedPackageButton;

/// Offers a package of one gear's chips, labelled with the level that they reach. Whoever gives it a package shows it.
class SlotMachine_GearLvUpButton final : public Component {
 public:
  static ui::Element Describe();

  Ref<Label> targetLevelText;

  void SetGearType(E_GearType type, const StoreData& data);
  void OnClick();

 private:
  E_GearType gearType = E_GearType::None;
  const StoreData* storeData = nullptr;
  /// The package's own banner button, made hidden on the first tap for the picture that it gives the buy popup.
  Ref<LimitedPackageButton> targetBtn;
};

}  // namespace velkaro

#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

class DynamicImage;
class Label;

/// Names the gear that a card has just improved, and then switches itself off.
class InGame_UpgradeGearToast final : public Component {
 public:
  static ui::Element Describe(InGame_UpgradeGearToast& toast);

  void Show(E_GearType type);

 private:
  Ref<DynamicImage> gearIcon;
  Ref<Label> gearName;
};

}  // namespace velkaro

#pragma once

#include "game/shell/popups/RootPopup.h"
#include "game/slots/popups/Item_ChipUpgradeList.h"

namespace velkaro {

/// "PopupUpgradeList": the power of every unlocked gear.
class GearUpgradeInfoPopup final : public RootPopup {
 public:
  std::vector<Ref<Item_ChipUpgradeList>> chipUpgradeListItems;

 private:
  void Start() override;
};

}  // namespace velkaro

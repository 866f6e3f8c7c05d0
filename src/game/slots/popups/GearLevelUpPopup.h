#pragma once

#include "base/OrderedMap.h"
#include "game/shell/popups/RootPopup.h"
#include "game/slots/popups/Item_ChipUpgrade.h"
#include "game/slots/popups/Item_ChipUpgradeList.h"

namespace velkaro {

/// "PopupUpgradeLevelUp": the gears that have just gained levels. No tap closes it before it has shown them.
class GearLevelUpPopup final : public RootPopup {
 public:
  /// Each gear's level before and after.
  using LevelMap = OrderedMap<E_GearType, std::pair<int, int>>;

  std::vector<Ref<Item_ChipUpgrade>> chipUpgradeItems;
  std::vector<Ref<Item_ChipUpgradeList>> chipUpgradeListItems;

  /// Throws for a gear that has no row.
  void SetLevelMap(const LevelMap& levels);
  void ShowAnimDone() { isShowAnim = false; }
  /// What a tap does, unlike `RootPopup::Close`.
  void Close();

 private:
  void Awake() override;

  bool isShowAnim = true;
};

}  // namespace velkaro

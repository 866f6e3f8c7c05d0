#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// "PopupPlanetWeaponUpgraded": a planet weapon has evolved, and its new star lights up last.
class PlanetWeaponUpgradedPopup final : public RootPopup {
 public:
  Ref<Image> planetWeaponIcon;
  Ref<Label> planetWeaponNameText;
  /// Lit stars over their sockets, one for each grade.
  std::vector<Ref<Node>> starList;
  std::vector<Ref<Node>> starWhiteList;
  E_GearType planetWeaponType = E_GearType::None;

  void SetPlanetWeaponType(E_GearType type);
};

}  // namespace velkaro

#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// "PopupPlanetWeaponEquip": the weapon drops into its place on the board, with a jolt.
class PlanetWeaponEquipPopup final : public RootPopup {
 public:
  Ref<Image> weaponImage;
  Ref<Label> weaponNameText;

  void SetWeaponType(E_GearType type);
  /// When the weapon lands, from its clip.
  void Equipped();
};

}  // namespace velkaro

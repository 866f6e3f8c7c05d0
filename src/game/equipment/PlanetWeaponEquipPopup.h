#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

/// "PopupPlanetWeaponEquip": the weapon drops into its place on the board, with a jolt. A digger that joins the crew
/// or takes a slot is shown the same way, under a key of its own.
class PlanetWeaponEquipPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<Image> weaponImage;
  Ref<Label> weaponNameText;
  Ref<Label> titleText;
  Ref<Label> descText;

  void SetWeaponType(E_GearType type);
  /// What drops, its name, the headline above and the line below, and the sound of its landing.
  void Show(const Sprite& picture, std::string name, std::string title, std::string desc, std::string landingSfx);
  /// When the weapon lands, from its clip.
  void Equipped();

 private:
  std::string landingSfx = "sfx_pw_equip";
};

}  // namespace velkaro

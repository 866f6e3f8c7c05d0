#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro {

class GradeStar;

/// One card of the Equipment tab's planet weapons: locked until the player has come far enough, then a silhouette
/// until the weapon is held. A tap opens the weapon's info.
class Item_PlanetWeapon final : public Component {
 public:
  /// A card named "Btn_PlanetWeapon_<n>", n from 1.
  static ui::Element Describe(int place);

  Ref<Image> chipFrame;
  Ref<Image> gearIcon;
  Ref<GradeStar> gradeStar;
  Ref<Label> levelText;
  Ref<Label> nameText;
  Ref<Node> glowEffect;
  Ref<Node> equipedMark;
  Ref<Node> lockedMark;
  Ref<Node> newIcon;
  Ref<Node> redDotIcon;
  Ref<Button> button;
  Action updateAction;
  int planetWeaponStage = 0;
  E_GearType planetWeaponType = E_GearType::None;

  void SetPlanetWeapon(int stage, E_GearType gearType, Action updateCb);
  void UpdateUI();
  void SetLock();
  void OnClick();

 private:
  void Awake() override;
};

}  // namespace velkaro

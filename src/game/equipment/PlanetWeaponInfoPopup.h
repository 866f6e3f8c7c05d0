#pragma once

#include <vector>

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/model/enums/GearEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class GradeStar;
class IconItem;
class PriceButton;
class Shop_Price_Info;

/// "PopupPlanetWeaponInfo": one planet weapon, which the player unlocks, buys, equips, levels and evolves here.
///
/// Each level-up costs star coins, but every third one planet coins; the step from level 10 is the evolution, which
/// adds a star and starts the levels again. A weapon that is not held shows its preview in place of its figures.
class PlanetWeaponInfoPopup final : public RootPopup {
 public:
  static void Build(Node& root);

  std::vector<Ref<Node>> needToHideIfNotHave;
  Ref<Node> defaultBanner;
  Ref<Node> specialBanner;
  std::vector<Ref<IconItem>> specialBannerReward;
  Ref<Image> planetWeaponIcon;
  Ref<Label> planetWeaponNameText;
  Ref<Label> planetWeaponDescriptionText;
  Ref<Label> planetWeaponDpsText;
  Ref<Slider> levelProgress;
  Ref<Label> levelText;
  Ref<GradeStar> gradeStar;
  Ref<Label> option1NameText;
  Ref<Label> option2NameText;
  Ref<Label> option1ValueText;
  Ref<Label> option2ValueText;
  Ref<Button> equipButton;
  Ref<Button> unEquipButton;
  Ref<Node> unlockSpecialWeaponButton;
  Ref<Shop_Price_Info> unlockSpecialWeaponPrice;
  Ref<PriceButton> unlockDefaultWeaponButton;
  Ref<PriceButton> upgradeStarCoinButton;
  Ref<PriceButton> upgradePlanetCoinButton;
  Ref<Animator> innerPopupAnimator;
  Ref<Node> fxUpgrade;
  Ref<Node> fxUpgradeOptionA;
  Ref<Node> fxUpgradeOptionB;
  E_GearType planetWeaponType = E_GearType::None;

  void SetPlanetWeaponType(E_GearType type);
  void UpdateUI();
  bool IsMaxUpgrade() const;

  void OnClickUnlock();
  void OnClickPurchase();
  void OnClickEquip();
  void OnClickUnEquip();
  void OnClickLevelUp();
  void UpgradePlanetWeapon();

 private:
  void Start() override;

  void ShowHeld(int grade, int level);
  void ShowNotHeld();
  void ShowPreview(Node& banner);
  void ShowGained();
  void ShowEvolveResult() const;
  void PlayUpgradeEffects(int level);

  Ref<Node> preview;
};

}  // namespace velkaro

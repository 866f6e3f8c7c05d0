#pragma once

#include <vector>

#include "game/adventure/AdventureSkills.h"
#include "game/adventure/Adventure_ShipSlots.h"
#include "game/adventure/Adventure_Tutorial.h"
#include "game/lobby/HUD_Top.h"
#include "game/widgets/PriceButton.h"

namespace velkaro {

/// The ship station: the ship's level and its upgrade, the digger bays and planet-weapon mounts, the next skill.
class AdventureEquipPopup : public RootPopup {
 public:
  static void Build(Node& root);

  Ref<HUD_Top> topHUD;
  std::vector<Ref<Adventure_DiggerSlot>> diggerSlots;
  std::vector<Ref<Adventure_PlanetWeaponSlot>> weaponSlots;
  bool isOriginPopup = true;
  Ref<Node> levelUpEff;
  Ref<Label> spaceShipLevelText;
  Ref<PriceButton> upgradeButton;
  Ref<Adventure_SpaceShipSkillView> spaceShipSkillView;

  virtual void UpdateUI();
  virtual void UpdateDiggerSlots();
  virtual void UpdateWeaponSlots();
  void OnClickUpgrade();

 protected:
  void Awake() override;
  void Start() override;
  void RefreshSlots();

  /// The music of the screen below comes back when this one closes.
  bool resumeBgm = true;
};

/// The station as it opens from the lobby before a season has begun: the player loads the ship, then sets off.
class AdventureEquipForEnterPopup final : public AdventureEquipPopup {
 public:
  static void BuildFirst(Node& root);

  Ref<Label> equippedDiggerCount;
  Ref<Label> equippedWeaponCount;
  Ref<Node> adventureTutorialContainer;
  Ref<Node> weaponSlotArea;
  Ref<Node> diggerSlotArea;
  Ref<Adventure_Tutorial> adventureTutorial;
  /// Grey until the ship is ready; a tap then says what it lacks.
  Ref<Node> startButton;

  void UpdateUI() override;
  void UpdateDiggerSlots() override;
  void UpdateWeaponSlots() override;
  Task<> OnClickStart();
  Task<> CheckTutorial();
  void ShowTurotial(int start, int end, int tutorialIdx, Ref<Node> targetObj, Action onComplete);

 private:
  void Start() override;
};

}  // namespace velkaro

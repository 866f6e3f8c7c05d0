#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Element.h"

namespace velkaro {

class PlanetWeponSkillIcon;
struct PlanetWeaponQuestData;

/// The planet-weapon quest that is to be done next, with its bonus and how far the player has come. Once the last
/// quest is claimed it keeps what it showed.
class PlanetWeaponQuestView final : public Component {
 public:
  /// On the Equipment tab it is a button named "Btn_PlanetWeaponQuest" that opens the quest list; in that list it is
  /// not.
  static ui::Element Describe(bool opensList);

  Ref<PlanetWeponSkillIcon> planetWeponSkillIcon;
  Ref<Label> questLevelText;
  Ref<Label> questNameText;
  Ref<Node> redDot;
  Ref<Node> questCompleteEff;

  void UpdateUI();
  void SetData(const PlanetWeaponQuestData& row);
  void OnClickInfo();

 private:
  void OnEnable() override { UpdateUI(); }
};

/// Stands in for the quest view once every quest is claimed.
class PlanetWeaponBuffView final : public Component {
 public:
  /// A button named "Btn_PlanetWeaponBuff".
  static ui::Element Describe();

  Ref<Label> enableBuffCountText;

  void OnClickInfo();

 private:
  void Awake() override;
};

}  // namespace velkaro

#pragma once

#include "engine/render/Label.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace velkaro {

class CircleOutline;
class PlanetWeponSkillIcon;
struct PlanetWeaponQuestData;

/// One quest of the quest list: its number, its bonus, and whether it is claimed or the one to do next.
class PlanetWeaponSkillListItem final : public Component {
 public:
  static ui::Element Describe();

  Ref<Image> levelIcon;
  Ref<Label> questLevelText;
  Ref<Label> skillDescText;
  Ref<PlanetWeponSkillIcon> planetWeponSkillIcon;
  Ref<Node> glowEffect;
  const PlanetWeaponQuestData* data = nullptr;

  void SetData(const PlanetWeaponQuestData& row);
  void UpdateUI();
};

}  // namespace velkaro

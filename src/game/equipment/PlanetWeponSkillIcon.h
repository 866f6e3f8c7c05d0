#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/Image.h"

namespace velkaro {

struct PlanetWeaponQuestData;

/// The icon of a quest's lasting bonus: on a violet disc for a bonus of every weapon, a golden one for a single
/// weapon's, with a lock until the quest is claimed.
class PlanetWeponSkillIcon final : public Component {
 public:
  static ui::Element Describe(float size);

  Ref<Node> normalBg;
  Ref<Node> uniqueBg;
  Ref<Image> skillIcon;
  Ref<Node> lockIcon;

  void SetData(const PlanetWeaponQuestData& row);
  /// Grey while not.
  void SetEnable(bool enable);
};

}  // namespace velkaro

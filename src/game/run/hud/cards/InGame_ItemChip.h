#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/Enums.h"

namespace velkaro {

class DynamicImage;
class GearGradeStar;

/// One slot of the rig: a gear with stars for the cards that it has had in this run, or a lock.
class InGame_ItemChip final : public Component {
 public:
  static ui::Element Describe(InGame_ItemChip& chip);

  void SetGearType(E_GearType type);

 private:
  Ref<Node> glowEffect;
  Ref<DynamicImage> gearIcon;
  Ref<GearGradeStar> gradeStar;
  Ref<Node> lockIcon;
};

}  // namespace velkaro

#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro {

/// One of the board's four parts on the Board tab: the icon of the module in it, or of the kind that fits.
class BoardModuleSlot final : public Component {
 public:
  E_BoardModulePartsType PartsType() const { return partsType; }
  void UpdateUI();

  E_BoardModulePartsType partsType = E_BoardModulePartsType::None;
  Ref<Node> slotTypeIcon;
  Ref<Image> icon;
};

}  // namespace velkaro

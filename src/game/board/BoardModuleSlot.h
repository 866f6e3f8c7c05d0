#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/GearEnums.h"

namespace velkaro {

/// One of the board's four parts on the Board tab: the icon of the module in it, or of the kind that fits.
class BoardModuleSlot final : public Component {
 public:
  E_BoardModulePartsType PartsType() const { return partsType; }
  void UpdateUI();
  /// Whether a tap on the slot does anything: a filled part opens its module, and while a weapon chooses its side
  /// only the two sides take it.
  void SetTappable(bool tappable);

  E_BoardModulePartsType partsType = E_BoardModulePartsType::None;
  Ref<Node> slotTypeIcon;
  Ref<Image> icon;
  Ref<Button> button;
};

}  // namespace velkaro

#pragma once

#include "engine/ui/Element.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro {

/// One slot of the top bar: an item's icon and how much of it the player holds.
class HUD_Top_Goods final : public Component {
 public:
  static ui::Element Describe(std::string name);

  void SetItem(E_ItemType type);
  /// The icon jumps when the amount has changed.
  void UpdateUI();

 private:
  Ref<Image> itemImage;
  Ref<Label> itemAmountText;
  E_ItemType itemType = E_ItemType::None;
  std::string shownAmount;
};

}  // namespace velkaro

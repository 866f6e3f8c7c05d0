#pragma once

#include "base/BigNumber.h"
#include "game/model/enums/ItemEnums.h"
#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconItem;
class Label;

/// "PopupItemView": what an item is, shown when its tile is tapped.
class ItemViewPopup final : public RootPopup {
 public:
  void SetItem(E_ItemType type, BigNumber amount, std::string_view nameStr, std::string_view descStr);

  Ref<IconItem> item;
  Ref<Label> itemName;
  Ref<Label> itemDesc;
};

}  // namespace velkaro

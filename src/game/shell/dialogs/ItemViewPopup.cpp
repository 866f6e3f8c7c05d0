/*
 * Shows one item's tile, name and description in a dialog. The template builds the dialog with
 * empty texts and binds its parts, and `SetItem` then fills them.
 */
#include "game/shell/dialogs/ItemViewPopup.h"

#include "engine/scene/Template.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {

void ItemViewPopup::SetItem(E_ItemType type, BigNumber amount, std::string_view nameStr, std::string_view descStr) {
  itemName->SetText(nameStr);
  itemDesc->SetText(descStr);
  item->SetItem(type, amount);
  // Tapping a tile is what opens this view, so its own tile must not react to taps.
  item->SetClickable(false);
}

namespace {

void BuildItemView(Node& root) {
  auto& popup = root.Add<ItemViewPopup>();
  const auto content = ui::Column({.gap = 24}, theme::ItemTile(176).Bind(popup.item),
                                  theme::Well(theme::Text(theme::Style::CardBody).Bind(popup.itemDesc)).FillWidth());
  popup.itemName = theme::Dialog(root, "", content, {.width = 580}).title;
}

const Template kItemView{"PopupItemView", BuildItemView};

}  // namespace
}  // namespace velkaro

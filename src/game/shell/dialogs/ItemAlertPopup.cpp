/*
 * Adds a row of item tiles to the shared alert and colours the positive button by them.
 * `BuildItemAlert` binds the first tile, whose parent then serves as the row for both adding tiles
 * and checking them.
 */
#include "game/shell/dialogs/ItemAlertPopup.h"

#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {

IconItem& ItemAlertPopup::GetIconItem() const { return *iconItem; }

IconItem& ItemAlertPopup::AddIconItem() { return theme::ItemTile().AddTo(*iconItem->node.Parent()).Get<IconItem>(); }

void ItemAlertPopup::LateUpdate() {
  const auto& tiles = iconItem->node.Parent()->Children();
  // Checked again on each late update, so a changed tile is followed. Hidden tiles do not count:
  // one short tile among three turns the button grey, and hiding that tile turns it green.
  const bool isShort = std::ranges::any_of(tiles, [](const Node* tile) {
    const IconItem* item = tile->TryGet<IconItem>();
    return tile->IsActiveSelf() && item && item->IsShort();
  });
  positiveBtnImage->sprite = theme::HuedArt("Button", isShort ? theme::Hue::Grey : theme::Hue::Green);
}

namespace {

void BuildItemAlert(Node& root) {
  auto& popup = root.Add<ItemAlertPopup>();
  popup.Build({theme::Well(ui::Row({.gap = 16}, theme::ItemTile().Bind(popup.iconItem))).FillWidth()});
}

const Template kItemAlert{"PopupItemAlert", BuildItemAlert};

}  // namespace
}  // namespace velkaro

#include "game/widgets/RewardGrid.h"

#include <algorithm>

#include "engine/render/ClipRect.h"
#include "engine/tween/Tween.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {

IconItem& RewardGrid::Add(E_ItemType type, BigNumber amount) {
  IconItem& tile = NewTile();
  tile.SetItem(type, amount);
  return tile;
}

IconItem& RewardGrid::Add(E_ItemType type, int amount) { return Add(type, IconItem::AmountOf(type, amount)); }

IconItem& RewardGrid::AddGear(E_GearType gearType) {
  IconItem& tile = NewTile();
  tile.SetGear(gearType);
  return tile;
}

IconItem& RewardGrid::NewTile() {
  Node& tile = theme::ItemTile(tileSize).AddTo(*content);
  const int index = tile.SiblingIndex();
  content->GetRect()->SetColumns(std::min(index + 1, columns));
  tween::Scale(tile, 1, 0.3f).From(0.0f).Eased(Ease::OutBack).Delayed(delay + stagger * index).Unscaled();
  return tile.Get<IconItem>();
}

void RewardGrid::LateUpdate() {
  // A cut through the tiles fades out, so that it reads as the edge of a list rather than of the popup, and fades in
  // as the end of the list comes near, so that the last row shows whole.
  const float fade = tileSize * 0.45f;
  ClipRect& clip = scroll->node.Get<ClipRect>();
  clip.fadeTop = std::min(scroll->Offset(), fade);
  clip.fadeBottom = std::clamp(scroll->MaxOffset() - scroll->Offset(), 0.0f, fade);
  moreBelow->SetActive(clip.fadeBottom >= fade / 2);
}

ui::Element theme::RewardGrid(RewardGridOptions options) {
  return ui::Widget<velkaro::RewardGrid>([=](velkaro::RewardGrid& grid) {
    grid.columns = options.columns;
    grid.tileSize = options.tileSize;
    grid.delay = options.delay;
    grid.stagger = options.stagger;
    // Room around the tiles for their pop, which would be cut at the view's edge.
    const float room = options.tileSize * 0.1f;
    const float rowPitch = options.tileSize + options.gap;
    return ui::Stack(ui::Scroll(ui::Grid({.gap = options.gap}).Padding(room).Bind(grid.content))
                         .MaxHeight(options.rows * rowPitch - options.gap + 2 * room)
                         .Bind(grid.scroll),
                     Bob(ui::Image("UI/Arrow").Size(52), 8, 0.7f)
                         .Anchor(anchor::kBottom, anchor::kCenter)
                         .Hidden()
                         .Bind(grid.moreBelow));
  });
}

}  // namespace velkaro

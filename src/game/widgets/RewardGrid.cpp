/*
 * Builds a grid of item tiles that pop in one after another. The element's builder copies the
 * options into the component and binds its content, scroll view and cue, which the adding methods
 * then rely on. Adding a reward goes through `NewTile`, which places and animates an empty tile
 * before the caller fills it.
 */
#include "game/widgets/RewardGrid.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {

// Returns the tile so that the caller can adjust it further; its pop is already scheduled by then.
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
  // A short list gets no empty columns: with `columns` at 4, two tiles make 2 columns, and a fifth
  // tile keeps 4 and starts a new row.
  content->GetRect()->SetColumns(std::min(index + 1, columns));
  // The sibling index spaces the pops: with a delay of 0.15 and a stagger of 0.07, the third tile
  // waits 0.15 + 2 * 0.07 = 0.29 seconds.
  tween::Scale(tile, 1, 0.3f).From(0.0f).Eased(Ease::OutBack).Delayed(delay + stagger * index).Unscaled();
  return tile.Get<IconItem>();
}

ui::Element theme::RewardGrid(RewardGridOptions options) {
  return ui::Widget<velkaro::RewardGrid>([=](velkaro::RewardGrid& grid) {
    grid.columns = options.columns;
    grid.tileSize = options.tileSize;
    grid.delay = options.delay;
    grid.stagger = options.stagger;
    // Room around the tiles for their pop, which would be cut at the view's edge.
    const float room = options.tileSize * 0.1f;
    // The last row needs no gap below it, so one gap comes off the height: 3.5 rows of 144 with a
    // gap of 16 give 3.5 * 160 - 16 + 2 * 14.4 = 572.8.
    const float rowPitch = options.tileSize + options.gap;
    return CuedScroll(ui::Grid({.gap = options.gap}).Padding(room).Bind(grid.content),
                      {.fade = options.tileSize * 0.45f})
        .MaxHeight(options.rows * rowPitch - options.gap + 2 * room)
        .Bind(grid.scroll)
        .Bind(grid.cue);
  });
}

}  // namespace velkaro

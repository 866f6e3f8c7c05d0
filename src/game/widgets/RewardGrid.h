#pragma once

#include "base/BigNumber.h"
#include "engine/ui/Element.h"
#include "engine/ui/ScrollView.h"
#include "game/model/enums/GearEnums.h"
#include "game/model/enums/ItemEnums.h"

namespace velkaro {

class IconItem;
class ScrollCue;

/// The tiles of what a popup hands out: `theme::RewardGrid`. Each reward is a tile of its own, in the order it is
/// added, as the lists that hand them out give them. The tiles wrap into rows, and past the rows that the popup has
/// room for, the grid scrolls under a `ScrollCue`.
class RewardGrid : public Component {
 public:
  Ref<Node> content;
  Ref<ScrollView> scroll;
  /// Fades the cut through the rows beyond the view, with an arrow while more lie below.
  Ref<ScrollCue> cue;
  int columns = 4;
  float tileSize = 144;
  float delay = 0;
  float stagger = 0;

  IconItem& Add(E_ItemType type, BigNumber amount);
  /// Like every whole-number amount of coins, this one is doubled.
  IconItem& Add(E_ItemType type, int amount);
  /// A gear shows no amount.
  IconItem& AddGear(E_GearType gearType);
  int TileCount() const { return static_cast<int>(content->Children().size()); }

 private:
  IconItem& NewTile();
};

namespace theme {

struct RewardGridOptions {
  int columns = 4;
  float tileSize = 144;
  float gap = 16;
  /// The rows that show at once; past them the grid scrolls. A half row lets the next one peek out.
  float rows = 3.5f;
  /// Before the first tile pops in, and between one tile and the next.
  float delay = 0.15f;
  float stagger = 0.07f;
};

/// `RewardGrid`.
ui::Element RewardGrid(RewardGridOptions options = {});

}  // namespace theme
}  // namespace velkaro

/*
 * Builds the tile of one package reward and fills it in two steps: Tile binds the icon, the amount
 * label and a hidden bonus badge to the component, and later calls write through those references.
 */
#include "game/shop/Item_PackageReward.h"

#include "base/Text.h"
#include "game/model/tables/RewardData.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element Item_PackageReward::Tile(float size) {
  return ui::Widget<Item_PackageReward>([size](Item_PackageReward& item) {
    return ui::Stack(theme::ItemTile(size).Bind(item.rewardIcon).Bind(item.rewardCountText),
                     theme::Badge(Term("Package/Bonus"))
                         .FontSize(22)
                         .Anchor(anchor::kTop, anchor::kCenter)
                         .At(0, 4)
                         .Hidden()
                         .Bind(item.bonusObj));
  });
}

void Item_PackageReward::SetRewardData(const RewardData& data) {
  // The amount is written after the icon is set, so the grouped figure is what stays in the label.
  rewardIcon->SetItem(data);
  rewardCountText->SetText(Text::Grouped(data.amount));
}

}  // namespace velkaro

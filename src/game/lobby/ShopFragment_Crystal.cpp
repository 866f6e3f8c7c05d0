/*
 * Lays out the crystal page as an offerwall button, a first purchase banner and a grid of three
 * columns with a card for each crystal row. The cards are made once in Init through the base's
 * AddCard, and later refreshes update them in place. The banner follows the player's claimed flag,
 * which is read both in Init and on refresh.
 */
#include "game/lobby/ShopFragment_Crystal.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/RewardData.h"
#include "game/shop/OfferwallButton.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

ui::Element FirstPurchaseBanner() {
  ui::Elements tiles;
  for (const int reward : Const::FIRST_PURCHASE_REWARDS_FOR_CRYSTAL) {
    // The reward is captured by value, so the tile's function does not depend on the loop variable
    // still being there.
    tiles.push_back(theme::ItemTile(104).Do([reward](Node& tile) { tile.Get<IconItem>().SetItem(reward); }));
  }
  const auto pitch = ui::Column({.gap = 4, .align = Align::Start},
                                theme::Text(Term("Shop/First_Purchase_Title"), Style::Heading).Tint(theme::kGold),
                                theme::Text(Term("Shop/First_Purchase_Desc"), Style::Small).MaxWidth(300).Wrap());
  return ui::Image(theme::HuedArt("Button", theme::Hue::Red))
      .Size(604, 170)
      .Padding(26, 18)
      .Add(ui::Row({.gap = 20}, ui::Element(pitch).Flex(), ui::Row({.gap = 10}, tiles)).FillWidth().FillHeight())
      .Add(theme::Badge(Term("Shop/First_Purchase_Badge"), theme::Hue::Gold).Anchor(anchor::kTopLeft).At(-8, 16));
}

}  // namespace

ui::Element ShopFragment_Crystal::Describe() {
  return ui::Widget<ShopFragment_Crystal>([](ShopFragment_Crystal& page) {
    return ui::Column({.gap = 22}, OfferwallButton::Describe(), FirstPurchaseBanner().Bind(page.firstPurchaseBanner),
                      ui::Grid({.gap = 16, .columns = 3}).Bind(page.crystalListContent))
        .Name("ShopFragment_Crystal")
        .Padding({0, 8, 0, 40});
  });
}

void ShopFragment_Crystal::Init() {
  // Set here as well as in RefreshUI, because the base does not refresh on enable until Init has
  // finished.
  firstPurchaseBanner->SetActive(!GameRoot::UDS().GetUD().IsClaimedFirstPurchaseReward);
  for (const StoreData* row : Const::GetStoreDataList(E_StoreCategory::Crystal)) AddCard(*row, *crystalListContent);
}

// The base also calls this after a purchase, so the banner goes as soon as the claimed flag is
// set, without the page being reopened.
void ShopFragment_Crystal::RefreshUI() {
  ShopFragment_Root::RefreshUI();
  firstPurchaseBanner->SetActive(!GameRoot::UDS().GetUD().IsClaimedFirstPurchaseReward);
}

}  // namespace velkaro

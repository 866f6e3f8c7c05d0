/*
 * Builds and fills the wide package card, with one template for each look. Build lays out the
 * parts and binds them to the card's fields; the texts, stock and tiles come later, when SetData
 * in the base class calls RefreshUI. Price, sold-out cover and refill timer are the base class's
 * work, so RefreshUI here must pass on to it. The base also calls RefreshUI again when a sold-out
 * row is back in stock, so its steps have to bear repeating.
 */
#include "game/shop/ShopItem_Package.h"

#include "base/Text.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/tables/RewardData.h"
#include "game/shop/Item_PackageReward.h"
#include "game/shop/PackageLook.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr Vec2 kCardSize{604, 340};
constexpr float kRewardTileSize = 108;

const auto kTemplates = PackageTemplates("Shop_Item_", ShopItem_Package::Build);

}  // namespace

void ShopItem_Package::Build(Node& root, const PackageLook& look) {
  auto& card = root.Add<ShopItem_Package>();
  const ui::Element details =
      ui::Column({.align = Align::Start}, theme::Text(Style::Heading).FontSize(46).Bind(card.packageTitleText),
                 theme::Text(Style::Small).Bind(card.packageSubTitleText), ui::Spacer(),
                 ui::Row({.gap = 8}).Bind(card.rewardListContent), ui::Spacer(),
                 theme::Text(Style::Small).Bind(card.purchaseLimitText));
  const ui::Element offer = ui::Column({},
                                       ui::Stack(theme::Rays(theme::kCream, 260).Anchor(anchor::kCenter),
                                                 theme::Bob(ui::Image(look.picture).Size(150).Bind(card.banner)))
                                           .Flex(),
                                       card.BuyButton().Width(190));
  // The order of the parts is their order of drawing: the pattern lies under the words, and the
  // cover goes last to lie over the rest.
  ui::Image(theme::HuedArt("Button", look.hue))
      .Size(kCardSize.x, kCardSize.y)
      .Padding({28, 26, 24, 32})
      .Bind(card.bg)
      .Add(ui::Image("UI/Pattern").Fill(14).Tiled().Alpha(0.08f).Bind(card.tile))
      .Add(ui::Row({.align = Align::Stretch}, ui::Element(details).Flex(), offer).FillWidth().FillHeight())
      .Add(theme::Badge("", theme::Hue::Gold)
               .Anchor(anchor::kTopRight)
               .At(-14, 14)
               .Bind(card.bonusObj)
               .Bind(card.bonusText))
      .Add(theme::Badge(Term("Package/New")).Anchor(anchor::kTopLeft).At(-8, 18).Hidden().Bind(card.newBadge))
      .Add(card.SoldOutCover())
      .Into(root);
}

void ShopItem_Package::RefreshUI() {
  const StoreData& data = GetData();
  packageTitleText->SetText(Term(PackageTerm(data, "Title")));
  packageSubTitleText->SetText(Term(PackageTerm(data, "Desc")));
  // Filled by the term itself, so that the text follows a change of language.
  purchaseLimitText->SetText(Term("Package/Buy_Limited", {{"{0}", std::to_string(GetStockCount(data))},
                                                          {"{0}", std::to_string(data.purchase_limit)}}));
  purchaseLimitText->node.SetActive(data.purchase_limit > 0);
  ShowPackageBonus(data, *bonusObj, *bonusText);
  ShopItem_Root::RefreshUI();
  // The exchange returns the old flag, which is false on the first call only. Later refreshes skip
  // the tiles, which would otherwise be added a second time.
  if (!std::exchange(initReward, true)) AddRewardTiles();
}

void ShopItem_Package::AddRewardTiles() {
  const std::vector<int>& rewards = GetData().reward_list;
  for (size_t i = 0; i < rewards.size(); ++i) {
    auto& item = Item_PackageReward::Tile(kRewardTileSize).AddTo(*rewardListContent).Get<Item_PackageReward>();
    item.SetRewardData(RewardData::RewardDataMap.at(rewards[i]));
    // Only the last reward is marked: with three rewards that is i = 2.
    item.SetBonus(i + 1 == rewards.size());
  }
}

}  // namespace velkaro

/*
 * Builds the small single-reward card and works out how much better value a crystal pack is than
 * the smallest one. The templates differ only in their key and in how many icons are piled up.
 * RefreshUI reads the first entry of the row's reward list for icon, amount and name, so that list
 * must not be empty, then leaves price and stock to the base class.
 */
#include "game/shop/ShopItem_Simple.h"

#include <algorithm>
#include <cmath>

#include "base/Text.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/TableQueries.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/AtlasManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

/// From the front of the heap to its back.
constexpr Vec2 kHeapPlaces[] = {{0, -8}, {-42, -2}, {42, -2}, {-22, 26}, {24, 28}, {0, 46}};

std::vector<Template> Templates() {
  std::vector<Template> templates{{"Shop_Item_Free", [](Node& root) { ShopItem_Simple::Build(root, 1); }}};
  for (int heap = 1; heap <= std::ssize(kHeapPlaces); ++heap) {
    templates.emplace_back(fmt::format("Shop_Item_Crystal_{}", heap),
                           [heap](Node& root) { ShopItem_Simple::Build(root, heap); });
  }
  return templates;
}

const auto kTemplates = Templates();

/// A bonus under this is too small to boast of.
constexpr int kLeastMorePercent = 5;

double CrystalsPerCent(const StoreData& pack) {
  const int price = GetPriceData(pack).price;
  const RewardData& reward = RewardData::RewardDataMap.at(pack.reward_list.at(0));
  // The cast keeps the fraction, and a price of 0 gives 0 instead of a division by zero.
  return price > 0 ? reward.amount / static_cast<double>(price) : 0;
}

}  // namespace

int MoreCrystalsPercent(const StoreData& pack) {
  const std::vector<const StoreData*> packs = Const::GetStoreDataList(E_StoreCategory::Crystal);
  if (packs.empty() || GetPriceData(pack).price_type != E_PriceType::RealMoney) return 0;
  // Smallest means first by the table's order field, not lowest in price.
  const StoreData& smallest = **std::ranges::min_element(packs, {}, &StoreData::order);
  const double base = CrystalsPerCent(smallest);
  // If the smallest pack gives 100 for 100 and this one 600 for 500, the values are 1 and 1.2, so
  // the result is 120 - 100 = 20. The smallest itself gets 0, and a poorer pack a negative number.
  return base > 0 ? static_cast<int>(std::lround(100 * CrystalsPerCent(pack) / base)) - 100 : 0;
}

void ShopItem_Simple::Build(Node& root, int heap) {
  auto& card = root.Add<ShopItem_Simple>();
  const ui::Elements pile = ui::Repeat(heap, [&](int fromBack) {
    // Icons are added from the back, so that the front one is drawn last. With a heap of 3 the
    // places run 2, 1, 0. The heap must be at most 6, the number of places.
    const int place = heap - 1 - fromBack;
    const Vec2 at = kHeapPlaces[place];
    // Icons lean by their distance from the middle: x = -42 turns by 14 and x = 42 by -14.
    return ui::Image().Size(place == 0 ? 96 : 72).At(at.x, at.y).Rotate(-at.x / 3).Bind(card.icons);
  });
  theme::Card(ui::Column({.gap = 2, .align = Align::Stretch},
                         theme::Text(Style::CardLabel).FontSize(26).Wrap().MaxHeight(64).Bind(card.rewardNameText),
                         ui::Stack(pile).Height(130).At(0, -18), theme::Text(Style::Heading).Bind(card.rewardCountText),
                         card.BuyButton()))
      .Width(214)
      .Padding({18, 18, 18, 26})
      .Add(card.SoldOutCover())
      .Add(theme::RedDot().Hidden().Bind(card.redDot))
      // Astride the top edge, clear of the name beneath it.
      .Add(theme::Badge("", theme::Hue::Gold)
               .Anchor(anchor::kTop, anchor::kCenter)
               .At(0, 6)
               .Hidden()
               .Bind(card.moreBadge)
               .Bind(card.moreText))
      .Into(root);
}

void ShopItem_Simple::RefreshUI() {
  const RewardData& reward = RewardData::RewardDataMap.at(GetData().reward_list.at(0));
  for (const Ref<Image>& icon : icons) icon->sprite = AtlasManager::Instance().GetItemSprite(reward.type);
  rewardCountText->SetText("+" + Text::Grouped(reward.amount));
  rewardNameText->SetText(Term(fmt::format("Name/{}", reward.type)));
  // An offer that never resets gets no dot, even when it is free.
  redDot->SetActive(GetData().reset_type != E_ResetType::Never && IsAvailableFree(GetData()));
  const int more = GetData().category == E_StoreCategory::Crystal ? MoreCrystalsPercent(GetData()) : 0;
  moreBadge->SetActive(more >= kLeastMorePercent);
  moreText->SetText(Text::ReplaceFirst(Term("Shop/Crystal_More"), "{0}", std::to_string(more)));
  ShopItem_Root::RefreshUI();
}

}  // namespace velkaro

/*
 * Draws one ad-skip row, as a list item or as a banner, and sells it. SetData stores the row and
 * the refresh action, fills the reward tiles and calls the virtual UpdateUI, so both forms share
 * it. A tap reaches OnClickPurchase, which turns away a bought row and one whose predecessor is
 * not bought; Buy then starts the purchase. On success ShowBought presents the rewards and runs
 * the refresh action.
 */
#include "game/shop/AdSkipPackageItem.h"

#include <algorithm>

#include "base/Text.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/SendLog.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/dialogs/RewardRecievePopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Item_PackageReward.h"
#include "game/shop/PackageLook.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kTileSize = 84;

bool IsBought(const StoreData& row) { return GameRoot::UDS().IsPurchasedBefore(row.index); }

/// Shows what was bought, once the route has granted and saved it.
void ShowBought(const StoreData& row, Action refreshAction) {
  Attempt("AdSkipPackageItem", [&] {
    RewardRecievePopup& popup = PopupManager::Instance().ShowRewardPopup();
    for (const int reward : row.reward_list) popup.AddReward(RewardData::RewardDataMap.at(reward));
    if (refreshAction) refreshAction();
    Const::SendLog("m_noads_pass", {{"idx", std::to_string(row.index)}}, true, false);
  });
}

}  // namespace

// Null stands for two cases: the first row, and a row that is not on the ladder at all. With a
// ladder of 11, 12, 13, row 12 gives row 11, while rows 11 and 99 give null. Callers take null to
// mean that nothing has to be bought first.
const StoreData* PreviousAdSkipRow(const StoreData& row) {
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  const auto at = std::ranges::find(ladder, row.index);
  if (at == ladder.end() || at == ladder.begin()) return nullptr;
  return &StoreData::StoreDataMap.at(*(at - 1));
}

std::string AdSkipTitle(const StoreData& row) {
  return fmt::format("{} {}", Term("Popup/Popup_SkipAdPack"), row.order);
}

ui::Element AdSkipPackageItem::Describe() {
  return ui::Widget<AdSkipPackageItem>([](AdSkipPackageItem& item) {
    const auto heading =
        ui::Row({.gap = 10},
                ui::Stack(theme::Icon("Lock", 40).Bind(item.lockIcon), theme::Icon("Check", 40).Bind(item.checkIcon)),
                theme::Text(Style::CardLabel).FontSize(32).Bind(item.titleText));
    // The two buttons and the owned badge share one place, and both buttons lead to the same
    // handler; UpdateUI decides which of the three shows.
    const auto buttons = ui::Stack(
        theme::Button("Btn_Free", Term("Shop/Free"), theme::Hue::Green)
            .MinSize(180, 88)
            .Add(theme::RedDot().Hidden().Bind(item.freeBtnRedDot))
            .OnTap(item, &AdSkipPackageItem::OnClickPurchase)
            .Bind(item.freeBtn),
        theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(item.priceInfo), theme::Hue::Gold)
            .MinSize(180, 88)
            .OnTap(item, &AdSkipPackageItem::OnClickPurchase)
            .Bind(item.priceBtn),
        theme::Badge(Term("Shop/Owned"), theme::Hue::Green).FontSize(30).Rotate(-6).Hidden().Bind(item.soldoutObj));
    // The tiles sit low enough for the bonus badge on their top to clear the heading; what is left to buy goes under
    // the button that buys it.
    return theme::Card(ui::Row({.gap = 12},
                               ui::Column({.gap = 26, .align = Align::Start}, heading,
                                          ui::Row({.gap = 8}).Bind(item.rewardContainer))
                                   .Flex(),
                               ui::Column({.gap = 6}, ui::Element(buttons).Width(190),
                                          theme::Text(Style::Small).Tint(theme::kPlum).Bind(item.purchaseLimitText))
                                   .Width(190)))
        .Size(580, 200)
        .Padding(20, 10)
        .Name("AdSkipPackageItem");
  });
}

// Only a pointer to the row is kept, so the row must outlive the item. The old tiles are cleared
// first, so a second call does not double them.
void AdSkipPackageItem::SetData(const StoreData& data, Action action) {
  storeData = &data;
  refreshAction = std::move(action);
  rewardContainer->DestroyChildren();
  for (size_t i = 0; i < data.reward_list.size(); ++i) {
    auto& tile = Item_PackageReward::Tile(kTileSize).AddTo(*rewardContainer).Get<Item_PackageReward>();
    tile.SetRewardData(RewardData::RewardDataMap.at(data.reward_list[i]));
    // The last reward carries the bonus mark: with three rewards that is i = 2, and a single
    // reward gets it too.
    tile.SetBonus(i + 1 == data.reward_list.size());
  }
  UpdateUI();
}

void AdSkipPackageItem::UpdateUI() {
  if (!storeData) return;
  const StoreData& row = *storeData;
  const bool unlocked = IsUnLock(row);
  if (unlocked) {
    purchaseLimitText->SetText(Term("Package/Buy_Limited", {{"{0}", std::to_string(GetStockCount(row))},
                                                            {"{0}", std::to_string(row.purchase_limit)}}));
  } else {
    // As it stands in every language, like the price words.
    purchaseLimitText->SetText(fmt::format("Stage {}-{}", row.unlock_stage, row.unlock_level));
  }
  titleText->SetText(AdSkipTitle(row));
  checkIcon->SetActive(unlocked);
  lockIcon->SetActive(!unlocked);
  soldoutObj->SetActive(IsSoldOut(row));
  // Switched off ahead of the sold-out return, so that a dot from an earlier update cannot linger.
  freeBtnRedDot->SetActive(false);
  if (IsSoldOut(row)) {
    freeBtn->SetActive(false);
    priceBtn->SetActive(false);
    return;
  }
  const bool isFree = GetPriceData(row).price_type == E_PriceType::Free;
  freeBtn->SetActive(isFree);
  priceBtn->SetActive(!isFree);
  priceInfo->SetPrice(row);
  const StoreData* previous = PreviousAdSkipRow(row);
  // The dot sits inside the free button, so it shows only on a free row. Row 3 gets it once row 2
  // is bought and row 3 is unlocked; row 1 never does.
  if (row.order >= 2 && previous && IsBought(*previous)) freeBtnRedDot->SetActive(unlocked);
}

// Reads storeData unchecked, so callers test it for null first. A row without a predecessor
// passes, which lets the banner offer a row from outside the ladder.
bool AdSkipPackageItem::CheckOrder() const {
  const StoreData* previous = PreviousAdSkipRow(*storeData);
  if (storeData->order > 1 && previous && !IsBought(*previous)) {
    PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Receive_First"));
    return false;
  }
  return true;
}

void AdSkipPackageItem::Buy() {
  // The callback holds copies of the row and the refresh action and no pointer to this item, so a
  // late result does not depend on the item still being there.
  const StoreData row = *storeData;
  const auto onResult = [row, refresh = refreshAction](bool success) {
    if (success) ShowBought(row, refresh);
  };
  // The purchase is told not to show its own reward popup, since ShowBought opens one.
  GameRoot::UDS().Purchase(*storeData, {.purchaseResultCallback = onResult, .showPurchaseRewardPopup = false});
}

void AdSkipPackageItem::OnClickPurchase() {
  if (!storeData || IsBought(*storeData)) return;
  // The stage lock is tested before the order, so a locked row names the stage it needs instead of
  // asking for the row before it.
  if (!IsUnLock(*storeData)) {
    const std::string stage = fmt::format("{}-{}", storeData->unlock_stage, storeData->unlock_level);
    const std::string text = Text::ReplaceAll(Term("Popup/Popup_SkipAdUnlockStage", stage), "FFD72F", "4BA034");
    PopupManager::Instance().ShowAlert(text);
    return;
  }
  if (CheckOrder()) Buy();
}

// Binds only the title, the reward container and the price. The other inherited references stay
// unset, so the banner's UpdateUI must not call the base version, which uses the icons and both
// buttons.
ui::Element AdSkipPackageBanner::Describe() {
  return ui::Widget<AdSkipPackageBanner>([](AdSkipPackageBanner& banner) {
    return ui::Image(theme::HuedArt("Button", theme::Hue::Violet))
        .Size(600, 170)
        .Padding(22, 16)
        .Add(ui::Row({.gap = 12},
                     ui::Column({.gap = 8, .align = Align::Start},
                                theme::Text(Style::Heading).FontSize(32).Bind(banner.titleText),
                                ui::Row({.gap = 8}).Bind(banner.rewardContainer))
                         .Flex(),
                     theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(banner.priceInfo), theme::Hue::Gold)
                         .MinSize(170, 88)
                         .OnTap(banner, &AdSkipPackageBanner::OnClickPurchase))
                 .FillWidth()
                 .FillHeight())
        .Name("AdSkipPackageBanner");
  });
}

void AdSkipPackageBanner::UpdateUI() {
  if (!storeData) return;
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  const bool onLadder = std::ranges::count(ladder, storeData->index) > 0;
  titleText->SetText(onLadder ? AdSkipTitle(*storeData) : Term(PackageTerm(*storeData, "Title")));
  priceInfo->SetPrice(*storeData);
}

void AdSkipPackageBanner::OnClickPurchase() {
  if (!storeData || IsBought(*storeData) || !CheckOrder()) return;
  // Set only after the checks have passed, so a refused tap leaves the location as it was, and
  // before Buy, so the purchase starts with it in place.
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::banner;
  Buy();
}

}  // namespace velkaro

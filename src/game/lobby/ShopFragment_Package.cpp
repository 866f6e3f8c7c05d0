/*
 * Fills the package page with an event banner, the package cards and a grid of free offers. Init
 * skips packages that were bought long enough ago and counts, in the saved preferences, how often
 * a package was shown as new. The cards come from the base's AddCard, so they share its purchase
 * handler and its refresh. The banner's tap opens the event's popup in place of whatever popups
 * are open.
 */
#include "game/lobby/ShopFragment_Package.h"

#include <algorithm>

#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/SendLog.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/ShopItem_Root.h"
#include "game/widgets/Theme.h"
#include "platform/Preferences.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr const char* kCrystalEvent = "PopupCrystalEvent";
/// A bought one-time package stays on the shelf this long after its last purchase.
constexpr TimeSpan kRetiredAfter = TimeSpan::FromHours(48);
/// How many builds of the page show a new package's badge, plus one.
constexpr int kNewBadgeShows = 3;

// The row's index is part of the key, so packages count their badges separately.
std::string NewKey(const StoreData& row) { return fmt::format("p_{}", row.index); }

/// On sale first, each part by `order`.
std::vector<const StoreData*> Shelf() {
  std::vector<const StoreData*> rows = Const::GetStoreDataList(E_StoreCategory::Package);
  // False sorts before true, hence the negation: a row on sale with order 9 comes before one not
  // on sale with order 1. The index settles equal orders, as std::sort promises nothing about
  // them.
  std::ranges::sort(rows, [](const StoreData* a, const StoreData* b) {
    return std::tuple(!IsSale(*a), a->order, a->index) < std::tuple(!IsSale(*b), b->order, b->index);
  });
  return rows;
}

ui::Element Heading(const char* term) {
  return theme::Text(Term(term), Style::Heading).FontSize(36).Tint(theme::kGold).Margin({0, 12, 0, 0});
}

}  // namespace

// Applies to rows that never reset and have a purchase limit; one that was never bought has no
// record and stays. Bought 47 hours ago it is still on the shelf, and at exactly 48 hours it is
// retired.
bool IsRetiredPackage(const StoreData& row) {
  const PurchaseRecord* record = GameRoot::UDS().GetPurchaseRecord(row.index);
  return record && row.reset_type == E_ResetType::Never && row.purchase_limit >= 1 &&
         TimeSystem::GetCurTime() - record->PurchaseTime >= kRetiredAfter;
}

ui::Element ShopFragment_Package::Describe() {
  return ui::Widget<ShopFragment_Package>([](ShopFragment_Package& page) {
    const auto eventBanner =
        theme::Button("Btn_CrystalEvent",
                      ui::Row({.gap = 16}, ui::Image("Item/Item_Crystal").Size(96),
                              theme::Text(Term("Shop/Crystal_Event_Banner"), Style::Heading).MaxWidth(420)),
                      theme::Hue::Blue)
            .Size(604, 130)
            .Add(theme::Shine())
            .OnTap(page, &ShopFragment_Package::OnClickCrystalEventBanner)
            .Bind(page.crystalEventBannerButton)
            .Bind(page.crystalEventBanner);
    return ui::Column({.gap = 22}, eventBanner, ui::Column({.gap = 26}).Bind(page.packageListContent),
                      Heading("Shop/Free_Title"), ui::Grid({.gap = 16, .columns = 3}).Bind(page.freeListContent))
        .Name("ShopFragment_Package")
        .Padding({0, 8, 0, 40});
  });
}

// The banner and the free offers come before the packages, so they are already in place if making
// a package card throws and the base ends the build.
void ShopFragment_Package::Init() {
  InitCrystalEventBanner();
  InitFree();
  for (const StoreData* row : Shelf()) {
    if (IsRetiredPackage(*row)) continue;
    ShopItem_Root& card = AddCard(*row, *packageListContent);
    // With nothing stored the count is 1: the first build shows the badge and stores 2, the second
    // shows it and stores 3, and the third finds 3, shows none and writes nothing more.
    const int shown = Prefs().GetIntClamped(NewKey(*row), 1, 1, kNewBadgeShows);
    if (shown < kNewBadgeShows) {
      card.SetNew(true);
      Prefs().SetInt(NewKey(*row), shown + 1);
    }
  }
}

void ShopFragment_Package::InitFree() {
  for (const StoreData* row : Const::GetStoreDataList(E_StoreCategory::Free)) AddCard(*row, *freeListContent);
  // The grid is switched off when there was no free row to make a card from.
  freeListContent->SetActive(!freeListContent->Children().empty());
}

// The banner needs both the remote switch and a template under the popup's key, since its tap adds
// a popup by that key.
void ShopFragment_Package::InitCrystalEventBanner() {
  crystalEventBanner->SetActive(GameRoot::Cloud().IsCrystalEventEnabled() && HasTemplate(kCrystalEvent));
}

void ShopFragment_Package::OnClickCrystalEventBanner() {
  Attempt("ShopFragment_Package::OnClickCrystalEventBanner", [] {
    // Closing comes first; the other way round, the event's popup would be among those closed.
    PopupManager::Instance().CloseAllPopup();
    PopupManager::Instance().Add(kCrystalEvent, E_PopupType::DoNotClose, {});
    UserDataSystem& player = GameRoot::UDS();
    // Sent after the popup was added, so an Add that throws leaves no log entry.
    Const::SendLog("m_crystal_enter",
                   {{"ads_count", int64_t{player.GetRecordCount(E_RecordCountKeys::AdWatchCount)}},
                    {"inapp_count", int64_t{player.GetRecordCount(E_RecordCountKeys::BuyInAppCountTotal)}},
                    {"place", std::string("shop")}},
                   true, false);
  });
}

}  // namespace velkaro

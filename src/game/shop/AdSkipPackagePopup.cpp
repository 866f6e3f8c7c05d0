/*
 * Lists the player's ad-skip ladder and, above it, the button for the final row, which can be
 * bought once the ladder is complete. Awake builds one item per ladder row; Start then sets the
 * final button and scrolls past the rows already sold out. Buying the final row opens an alert,
 * and closing that alert runs CashInTickets and closes the popup.
 */
#include "game/shop/AdSkipPackagePopup.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/rules/SendLog.h"
#include "game/shell/dialogs/AlertPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/AdSkipPackageItem.h"
#include "game/shop/ShopMarks.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr int kCoinsPerTicket = 20;

bool IsLadderBought() {
  // std::ranges::all_of is true for an empty range, so an empty ladder counts as bought.
  return std::ranges::all_of(Conditions::GetCurrentAdSkipPackageList(),
                             [](int index) { return GameRoot::UDS().IsPurchasedBefore(index); });
}

const StoreData& FinalRow() { return StoreData::StoreDataMap.at(Conditions::GetCurrentAdSkipFinalRewardIdx()); }

/// Tickets bought on the way up are worth planet coins once ads are gone for good.
void CashInTickets() {
  UserDataSystem& player = GameRoot::UDS();
  const int tickets = player.GetItemCount(E_ItemType::Ticket_SKip_Ads).ToInt();
  // Without tickets there is nothing to exchange, so there is no save and no empty reward popup.
  if (tickets <= 0) return;
  // At 20 coins a ticket, 7 tickets become 140 coins. Both changes come before the one save, so
  // the coins and the spent tickets are stored together.
  player.AddItem(E_ItemType::Coin_B, BigNumber(kCoinsPerTicket * tickets));
  player.SubItem(E_ItemType::Ticket_SKip_Ads, BigNumber(tickets));
  player.Save(true);
  PopupManager::Instance().ShowRewardPopup(
      std::vector<std::pair<E_ItemType, int>>{{E_ItemType::Coin_B, kCoinsPerTicket * tickets}});
}

void BuildAdSkipPackagePopup(Node& root) {
  auto& popup = root.Add<AdSkipPackagePopup>();
  const auto forever = theme::Button("Btn_AdSkipForever",
                                     ui::Row({.gap = 14}, ui::Image("Item/Item_Skip_Ads").Size(70),
                                             theme::Text(Term("Popup/Popup_SkipAdPack_Forever"), Style::Heading)),
                                     theme::Hue::Gold)
                           .Size(580, 110)
                           .Add(theme::Shine())
                           .Add(theme::RedDot().Hidden().Bind(popup.adSkipForeverBtnRedDot))
                           .OnTap(popup, &AdSkipPackagePopup::OnClickAdSkipForever)
                           .Bind(popup.adSkipForeverBtn);
  // The gap is 208 - 200 = 8, where 200 is the height of an AdSkipPackageItem card. If that height
  // changes, kRowStep must change with it, or Scroll no longer lands on a row's edge.
  const auto list = theme::CuedScroll(ui::Column({.gap = AdSkipPackagePopup::kRowStep - 200, .justify = Align::Start})
                                          .Anchor(anchor::kTop)
                                          .Bind(popup.packageListContainer),
                                      {.fade = AdSkipPackagePopup::kRowStep * 0.45f})
                        .Size(600, 560)
                        .Bind(popup.listScroll);
  const auto content =
      ui::Column({.gap = 18},
                 ui::Row({.gap = 16}, theme::Pulse(ui::Image("Online/NoAds").Size(110)),
                         theme::Text(Term("Popup/Popup_SkipAdPack_Desc"), Style::Body).MaxWidth(420).Wrap()),
                 forever, list);
  theme::Dialog(root, Term("Popup/Popup_SkipAdPack_Title"), content, {.width = 700, .dark = true});
}

const Template kAdSkipPackagePopup{"PopupSkipAdPack", BuildAdSkipPackagePopup};

}  // namespace

void AdSkipPackagePopup::Awake() {
  RootPopup::Awake();
  for (const int index : Conditions::GetCurrentAdSkipPackageList()) {
    auto& item = AdSkipPackageItem::Describe().AddTo(*packageListContainer).Get<AdSkipPackageItem>();
    const StoreData& row = StoreData::StoreDataMap.at(index);
    item.node.name = fmt::format("AdSkip_{}", row.order);
    // Each item gets the popup's own UpdateUI as its refresh action, because buying one row also
    // changes the next row's dot and may complete the ladder for the final button.
    item.SetData(row, Bind(*this, &AdSkipPackagePopup::UpdateUI));
    adSkipPackageItems.emplace_back(item);
  }
  MarkToday("is_enter_skip_ads");
}

void AdSkipPackagePopup::Start() {
  RootPopup::Start();
  UpdateForeverButton();
  Attempt("AdSkipPackagePopup::Scroll", [this] { Scroll(); });
}

void AdSkipPackagePopup::Scroll() {
  const std::span<const int> ladder = Conditions::GetCurrentAdSkipPackageList();
  // The first row is left out, so a ladder with only it bought opens at its top.
  for (size_t i = ladder.size() - 1; i >= 1; --i) {
    if (IsSoldOut(StoreData::StoreDataMap.at(ladder[i]))) {
      // The search runs from the end, so the last sold-out row counts. With five rows and indexes
      // 0 to 2 sold out, it stops at i = 2 and scrolls by 3 * 208 = 624, which brings index 3 to
      // the top.
      return listScroll->SetOffset((static_cast<float>(i) + 1) * kRowStep);
    }
  }
  listScroll->SetOffset(0);
}

void AdSkipPackagePopup::UpdateUI() {
  for (const Ref<AdSkipPackageItem>& item : adSkipPackageItems) item->UpdateUI();
  UpdateForeverButton();
}

void AdSkipPackagePopup::UpdateForeverButton() {
  adSkipForeverBtnRedDot->SetActive(IsLadderBought());
  if (GameRoot::UDS().IsPurchasedBefore(FinalRow().index)) adSkipForeverBtn->SetInteractable(false);
}

void AdSkipPackagePopup::OnClickAdSkipForever() {
  if (!IsLadderBought()) return (void)PopupManager::Instance().ShowAlert(Term("Popup/PopupEvent_Receive_First"));
  const StoreData& final = FinalRow();
  if (GameRoot::UDS().IsPurchasedBefore(final.index)) return;
  const int index = final.index;
  const auto onResult = Bind(*this, [this, index](bool success) {
    if (!success) return;
    Attempt("AdSkipPackagePopup::OnClickAdSkipForever", [&] {
      AlertPopup& alert = PopupManager::Instance().ShowAlert(Term("Popup/Popup_SkipAdForever"));
      // The exchange waits until the alert is about to close, so the player reads that ads are
      // gone before the coins are shown. Closing this popup comes last.
      alert.SetOnWillCloseListener(Bind(*this, [this] {
        CashInTickets();
        OnClickClose();
      }));
      Const::SendLog("m_noads_pass", {{"idx", std::to_string(index)}}, true, false);
      UpdateUI();
    });
  });
  // The alert in the callback takes the place of the purchase's own reward popup, which is
  // switched off here.
  GameRoot::UDS().Purchase(final, {.purchaseResultCallback = onResult, .showPurchaseRewardPopup = false});
}

}  // namespace velkaro

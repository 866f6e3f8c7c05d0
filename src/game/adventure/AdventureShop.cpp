/*
 * Builds the adventure shop's popup and keeps its cards, its countdown and the shop button's red
 * dot up to date. On start the popup makes a card for each store row of the three adventure
 * categories, and the card draws itself from that row. A tap leads to the purchase, whose
 * successful result redraws the card. Popup and button share one saved mark under a day's key:
 * opening the shop sets it to 1, and the button shows its dot for any other value.
 */
#include "game/adventure/AdventureShop.h"

#include "game/adventure/AdventureFrame.h"
#include "game/adventure/AdventureText.h"
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/ScrollCue.h"
#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr const char* kShopMark = "is_enter_adventure_shop";
constexpr float kBottomRoom = 24;
constexpr float kCardWidth = 200;

// Compares by the order of the enum, so the three Adventure_Space values must stay in a row: a
// category put between them would land on these shelves.
bool IsAdventureShelf(const StoreData& row) {
  return row.category >= E_StoreCategory::Adventure_Space_1 && row.category <= E_StoreCategory::Adventure_Space_3;
}

// The index serves only to name the button: row 7 gives Btn_ShopItem_7. The card stays empty until
// SetData is called on it.
ui::Element Card(int index) {
  return ui::Widget<Item_AdventureShop>([index](Item_AdventureShop& card) {
    const auto face = ui::Stack(
        ui::Image("UI/Card").Fill().Bind(card.bg),
        ui::Column({.gap = 6}, theme::ItemTile(120).Do(theme::TapThrough).Bind(card.rewardIcon),
                   ui::Row({.gap = 4}, theme::Icon("Clock", 28).Bind(card.timerIcon),
                           theme::Text(Style::CardNote).Bind(card.infoText)),
                   Shop_Price_Info::Row().Bind(card.priceInfo)),
        // In the price's place, which it takes once nothing is left, clear of the reward's count and the stock.
        theme::Badge(Term("Popup/Popup_Adventure_SoldOut"), theme::Hue::Grey)
            .Anchor(anchor::kBottom)
            .At(0, 28)
            .Rotate(-6)
            .Bind(card.soldOutObj),
        // The lock lies over the reward's picture, clear of its count, and its words below.
        ui::Stack(theme::Icon("Lock", 64).At(0, 62),
                  theme::Text(Term("Common/Common_Space"), Style::Small).Width(kCardWidth - 24).Wrap().At(0, -64))
            .Bind(card.lockedObj));
    return theme::Tappable(fmt::format("Btn_ShopItem_{}", index), face)
        .Size(kCardWidth, 280)
        .OnTap(card, &Item_AdventureShop::OnClickPurchase);
  });
}

void BuildShop(Node& root) {
  auto& popup = root.Add<AdventureShopPopup>();
  const auto shelves =
      theme::CuedScroll(ui::Grid({.gap = 14, .columns = 3}).FillWidth().Padding(8).Bind(popup.listContainer),
                        {.fade = 90})
          .Width(660)
          .Flex();
  const auto body =
      ui::Column({.gap = 14}, theme::Ribbon(Term("Popup/Popup_Adventure_Shop_Title"), theme::Hue::Blue),
                 ui::Row({.gap = 6}, theme::Icon("Clock", 30), theme::Text(Style::Small).Bind(popup.leftTimeText)),
                 shelves)
          .Fill({0, HUD_Top::kHeight + 20, 0, kBottomRoom})
          .With<Adventure_AdjustBannerAdsForPopup>();
  adventure::BuildFullScreen(root, {Color::Hex(0x102a4a)}, body, &popup.topHUD);
}

const Template kShop{"PopupSpaceAdventure_Shop", BuildShop};

}  // namespace

// Keeps a pointer to the row, not a copy, so the row must outlive the card. The popup passes rows
// of the static StoreDataList.
void Item_AdventureShop::SetData(const StoreData& data, Action cb) {
  storeData = &data;
  refreshCb = std::move(cb);
  UpdateUI();
}

void Item_AdventureShop::UpdateUI() {
  if (!storeData) return;
  const StoreData& row = *storeData;
  if (!row.reward_list.empty()) rewardIcon->SetItem(row.reward_list.front());
  priceInfo->SetPrice(row);
  timerIcon->SetActive(row.reset_type != E_ResetType::Never);
  // A limit of 0 means no limit, and then no count is written. With a limit of 5 and a stock count
  // of 2 the text is 2/5.
  const bool unlimited = row.purchase_limit == 0;
  infoText->SetText(unlimited ? "" : fmt::format("{}/{}", GetStockCount(row), row.purchase_limit));
  // The two states are independent: a row that is both locked and sold out shows both marks, and
  // either one greys the card.
  const bool locked = !IsUnLock(row), soldOut = IsSoldOut(row);
  bg->color = Const::ParseColor(locked || soldOut ? "#676767" : "#FFFFFF");
  // On the greyed card the stock stays as readable as on the cream one.
  infoText->color = locked || soldOut ? theme::kCream : theme::kPlum;
  soldOutObj->SetActive(soldOut);
  lockedObj->SetActive(locked);
  // A locked card takes no tap: its lock and words say why. A sold-out one still answers with the shop's word.
  node.Get<Button>().SetInteractable(!locked);
  // The lock's words, which may take two lines, take the place of the stock and the price, which keep their room; the
  // sold-out mark takes the price's.
  if (Node* stock = infoText->node.Parent()) stock->tint.a = locked ? 0 : 1;
  priceInfo->node.tint.a = locked || soldOut ? 0 : 1;
}

// Tests the lock again, so a call that does not come through the button cannot buy a locked row
// either. A sold-out row goes on to Purchase.
void Item_AdventureShop::OnClickPurchase() {
  if (!storeData || !IsUnLock(*storeData)) return;
  // Copied before the purchase, so that the log names the row that was bought even if refreshCb
  // has given the card another one by then.
  const int index = storeData->index;
  GameRoot::UDS().Purchase(*storeData, {.purchaseResultCallback = Bind(*this, [this, index](bool success) {
                                          if (!success) return;
                                          if (refreshCb) refreshCb();
                                          UpdateUI();
                                          Const::SendAdventureLog("m_gal_shop", {{"id", std::to_string(index)}});
                                        })});
}

void AdventureShopPopup::Start() {
  RootPopup::Start();
  adventure::PlayOwnTune(*this, "bgm_adventure_shop");
  adventure::ShowSpaceCounters(*topHUD);
  Every(1, [this] { CheckLeftTime(); });
  // The cards get an empty callback, so a purchase here redraws just the card that was tapped.
  // That is why OnClickPurchase tests refreshCb before calling it.
  for (const StoreData* row : StoreData::StoreDataList.Where(IsAdventureShelf)) {
    Card(row->index).AddTo(*listContainer).Get<Item_AdventureShop>().SetData(*row, {});
  }
  Prefs().SetInt(adventure::DayKey(kShopMark), 1);
  CheckLeftTime();
}

// Runs at the start and then once a second. Without a pass record the label keeps the text it has.
void AdventureShopPopup::CheckLeftTime() {
  const AdventurePassRecord* pass = GameRoot::UDS().GetAdventurePassRecord();
  if (pass) leftTimeText->SetText(adventure::LeftTimeText(pass->EndDate - TimeSystem::GetCurTime()));
}

// Looks again every second, so the dot goes soon after the popup has set the mark and can return
// once the key changes with the day. A hidden button skips the check.
void Adventure_ShopButton::Start() {
  CheckRedDot();
  Every(1, [this] {
    if (node.IsActive()) CheckRedDot();
  });
}

void Adventure_ShopButton::CheckRedDot() { redDot->SetActive(Prefs().GetInt(adventure::DayKey(kShopMark)) != 1); }

}  // namespace velkaro

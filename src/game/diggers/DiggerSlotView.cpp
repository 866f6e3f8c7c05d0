/*
 * Shows one slot of the digger crew and handles taps on it. SetDigger stores what the slot holds
 * and a callback, and UpdateUI draws the slot from that and from the player's count of open slots.
 * A filled slot opens the digger info and redraws when that closes. The next locked slot asks for
 * confirmation, and OpenSlot then takes the payment, saves and runs the callback so that the owner
 * can redraw.
 */
#include "game/diggers/DiggerSlotView.h"

#include "base/Text.h"
#include "game/diggers/DiggerInfoPopup.h"
#include "game/diggers/DiggerLook.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/ShopPage.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kSlotSize = 104;
// Multiplied by the number of open slots: with two open, the next one costs 4500.
constexpr int kCoinPerSlot = 2250;
constexpr int kCrystalUseSlot = 1;
constexpr Color kFilledLabel = Color::Hex(0xffeea1);

}  // namespace

ui::Element DiggerSlotView::Describe(int index) {
  return ui::Widget<DiggerSlotView>([index](DiggerSlotView& slot) {
    // The button names and the printed number, index + 1, are fixed here as well. SetDigger
    // changes slotIndex but not those, so it should be given the same index.
    slot.slotIndex = index;
    const ui::Element price = theme::Pill(ui::Row({.gap = 4}, ui::Image().Size(30).Bind(slot.openPriceIcon),
                                                  theme::Text(Style::Small).FontSize(22).Bind(slot.openPriceText)))
                                  .Height(40)
                                  .Anchor(anchor::kBottom)
                                  .At(0, -12)
                                  .Bind(slot.priceObj);
    // Covers the slot's own button. It is bound twice, once to show or hide the cover and once to
    // switch its taps on or off.
    const ui::Element lock =
        theme::Tappable(fmt::format("Btn_Slot_Lock_{}", index),
                        ui::Stack(ui::Image("UI/Well_Dark").Fill(), theme::Icon("Lock", 52).At(0, 8), price))
            .Fill()
            .OnTap(slot, &DiggerSlotView::OnClickUnLock)
            .Bind(slot.lockObj)
            .Bind(slot.lockButton);
    const ui::Element face = ui::Stack(
        theme::Glow(theme::kGold.WithAlpha(0.6f), kSlotSize * 1.4f).Hidden().Bind(slot.glowEff),
        ui::Image("UI/Tile_Rare").Fill().Bind(slot.slotImage), theme::Icon("Plus", 48).Alpha(0.5f).Bind(slot.emptyIcon),
        theme::Bob(ui::Image().Size(kSlotSize - 10).Bind(slot.diggerImage), 3, 1.9f),
        theme::Text(fmt::format("{}", index + 1), Style::Small)
            .Anchor(anchor::kTopLeft)
            .At(10, -4)
            .Bind(slot.slotText));
    return ui::Stack(theme::Tappable(fmt::format("Btn_Slot_{}", index), face)
                         .Fill()
                         .OnTap(slot, &DiggerSlotView::OnClick)
                         .Bind(slot.slotButton),
                     lock)
        .Size(kSlotSize, kSlotSize);
  });
}

// No digger means an empty slot. The callback may be empty too, and is checked before each use.
void DiggerSlotView::SetDigger(int index, std::optional<int> digger, Action cb) {
  slotIndex = index;
  diggerIndex = digger;
  refreshAction = std::move(cb);
  UpdateUI();
}

void DiggerSlotView::UpdateUI() {
  const int openSlots = GameRoot::UDS().GetUD().DiggerSlotCount;
  // An index with no row in the table is drawn like an empty slot.
  const DiggerData* row = diggerIndex ? DiggerData::DiggerDataMap.Find(*diggerIndex) : nullptr;
  slotImage->node.grey = !row;
  diggerImage->node.SetActive(row != nullptr);
  glowEff->SetActive(row != nullptr);
  emptyIcon->SetActive(!row);
  // An empty slot keeps its former sprite, which doesn't show because the image node is inactive.
  if (row) diggerImage->sprite = AtlasManager::Instance().GetDiggerSprite(row->digger_type);
  slotText->color = row ? kFilledLabel : theme::kLilac;

  slotButton->SetInteractable(row != nullptr);
  // Slots open in order, so the count alone decides. With 3 open, slots 0 to 2 are usable, slot 3
  // shows its price and takes taps, and slot 4 is covered with no price.
  lockObj->SetActive(slotIndex >= openSlots);
  // At the maximum count no slot is next, even if a view with that index exists.
  const bool isNext = slotIndex == openSlots && openSlots < Const::DIGGER_MAX_SLOT_COUNT;
  lockButton->SetInteractable(isNext);
  priceObj->SetActive(isNext);
  if (isNext) {
    const ItemAmount price = GetUnlockCost();
    openPriceText->SetText(Text::Grouped(price.amount.ToDouble()));
    openPriceIcon->sprite = AtlasManager::Instance().GetItemSprite(price.type);
  }
}

// The price depends on how many slots are open and not on this slot's index, so it is right only
// for the next slot. Callers check that first.
ItemAmount DiggerSlotView::GetUnlockCost() {
  UserDataSystem& player = GameRoot::UDS();
  const int open = player.GetUD().DiggerSlotCount;
  if (player.IsCrystalUser()) return {E_ItemType::Crystal, BigNumber(Const::DIGGER_SLOT_OPEN_COST * open)};
  return {E_ItemType::Coin_A, BigNumber(kCoinPerSlot * open)};
}

void DiggerSlotView::OnClick() {
  Attempt("DiggerSlotView::OnClick", [this] {
    const DiggerData* row = diggerIndex ? DiggerData::DiggerDataMap.Find(*diggerIndex) : nullptr;
    if (!row) return;
    auto& popup = PopupManager::Instance().Add<DiggerInfoPopup>("PopupDiggerInfo");
    popup.SetData(*row);
    // Runs as the info closes, because the digger may have been taken out there. The slot corrects
    // and redraws itself before it tells its owner.
    popup.SetOnWillCloseListener(Bind(*this, [this] {
      if (diggerIndex && !GameRoot::UDS().IsEquipDigger(*diggerIndex)) diggerIndex.reset();
      UpdateUI();
      if (refreshAction) refreshAction();
    }));
  });
}

void DiggerSlotView::OnClickUnLock() {
  Attempt("DiggerSlotView::OnClickUnLock", [this] {
    UserDataSystem& player = GameRoot::UDS();
    // Checked again at the tap, since the count may have changed since the slot was last drawn.
    if (slotIndex != player.GetUD().DiggerSlotCount) return;
    const ItemAmount price = GetUnlockCost();
    const bool isCrystal = player.IsCrystalUser();
    PopupManager& popups = PopupManager::Instance();

    if (player.GetItemCount(price.type) < price.amount) {
      // Only crystal users with a shop page are offered the way to the shop; everyone else gets
      // the plain notice of what is lacking.
      if (!isCrystal || !HasShopPage()) return popups.ShowLackItemPopup(price.type, price.amount);
      const auto openCrystalTab = [] {
        // Set before the page opens, so that it is already in place when the page is built.
        GameRoot::Instance().moveToCrystalShop = true;
        OpenShopPage();
      };
      popups.ShowItemAlert(Term("Popup/PopupItemBuy_Move_Shop"), openCrystalTab, false)
          .GetIconItem()
          .SetNeedItem(E_ItemType::Crystal, price.amount);
      return;
    }
    const char* question =
        isCrystal ? "AlertMsg/Msg_Digger_Slot_Open_Confirm_Crystal" : "AlertMsg/Msg_Digger_Slot_Open_Confirm_CoinA";
    // The confirmation holds copies of the price and the callback and not the slot itself, so it
    // still works if this view is gone by the time the player answers.
    popups
        .ShowItemAlert(
            Term(question), [price, isCrystal, refresh = refreshAction] { OpenSlot(price, isCrystal, refresh); }, false)
        .GetIconItem()
        .SetNeedItem(price.type, price.amount);
  });
}

// Uses no member of a slot, only its arguments and the player data. The price is the one the
// player was asked about.
void DiggerSlotView::OpenSlot(ItemAmount price, bool isCrystal, Action refresh) {
  UserDataSystem& player = GameRoot::UDS();
  int& openSlots = player.GetUD().DiggerSlotCount;
  // The count is read anew, as it may have reached the maximum while the question was open.
  if (openSlots >= Const::DIGGER_MAX_SLOT_COUNT) return;
  // The confirmation asks nothing again, but a slot is never paid with what the player no longer holds.
  if (player.GetItemCount(price.type) < price.amount)
    return PopupManager::Instance().ShowLackItemPopup(price.type, price.amount);
  ++openSlots;
  player.SubItem(price.type, price.amount);
  // Saved after both changes, so the new slot and its payment are stored together. The refresh
  // comes later and draws the new count.
  player.Save(true);
  if (refresh) refresh();
  if (isCrystal) Const::SendUseCrystalLog(kCrystalUseSlot, price.amount.ToInt());
}

}  // namespace velkaro

/*
 * Keeps a card in step with its store row, above all while the row is sold out. SetData stores a
 * pointer to the row, so the row must outlive the card's use of it, and refreshes at once. A
 * one-second timer then updates the countdown and, when stock is back, refreshes the whole card
 * through the virtual RefreshUI. A tap is only passed to the callback given with the data.
 */
#include "game/shop/ShopItem_Root.h"

#include <stdexcept>

#include "base/Text.h"
#include "engine/ui/TextCheck.h"
#include "game/model/player/TimeSystem.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/ResetTimes.h"
#include "game/model/rules/ScriptLocalization.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

std::string TimeLeftText(TimeSpan left) {
  if (left.Days() <= 0) return Text::Clock(static_cast<int64_t>(left.TotalSeconds()), true);
  // Each replacement takes the first {0} left, so days must go before hours: 1 day and 5 hours
  // puts in 01, then 05.
  const std::string withDays =
      Text::ReplaceFirst(ScriptLocalization::Common::Common_D_H(), "{0}", Text::Padded(left.Days(), 2));
  return Text::ReplaceFirst(withDays, "{0}", Text::Padded(left.Hours(), 2));
}

}  // namespace

void ShopItem_Root::Awake() {
  Every(1, [this] { CheckRefillTime(); }, TimeBase::Real);
}

void ShopItem_Root::SetData(const StoreData& data, std::function<void(ShopItem_Root&)> clickCb) {
  storeData = &data;
  onClickPurchase = std::move(clickCb);
  RefreshUI();
}

const StoreData& ShopItem_Root::GetData() const {
  if (!storeData) throw std::logic_error(node.name + " has no store row");
  return *storeData;
}

void ShopItem_Root::OnClickPurchase() {
  if (onClickPurchase) onClickPurchase(*this);
}

void ShopItem_Root::RefreshUI() {
  const StoreData& data = GetData();
  priceInfo->SetPrice(data);
  soldoutObj->SetActive(IsSoldOut(data));
  // A row that never resets shows the cover without a countdown.
  refillLefttimeObj->SetActive(data.reset_type != E_ResetType::Never && IsSoldOut(data));
  CheckRefillTime();
}

void ShopItem_Root::CheckRefillTime() {
  // The timer starts in Awake, possibly before SetData, so a missing row is normal here.
  if (!storeData || !refillLefttimeObj->IsActive()) return;
  // This doesn't loop, though RefreshUI calls back here: by then it has hidden the countdown, and
  // the test above returns.
  if (!IsSoldOut(*storeData)) return RefreshUI();
  refillLeftTimeText->SetText(TimeLeftText(Const::GetNextResetTime(storeData->reset_type) - TimeSystem::GetCurTime()));
}

ui::Element ShopItem_Root::BuyButton() {
  return theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(priceInfo))
      .MinSize(170, 84)
      .OnTap(*this, &ShopItem_Root::OnClickPurchase);
}

ui::Element ShopItem_Root::SoldOutCover() {
  const ui::Element timer = ui::Row({.gap = 8}, theme::Icon("Clock", 32), theme::Text().Bind(refillLeftTimeText));
  return ui::Image("UI/Rounded")
      .Tint(theme::kInk.WithAlpha(0.72f))
      .Fill()
      .Hidden()
      .With<CoverMark>()
      .Bind(soldoutObj)
      .Add(ui::Column({.gap = 12}, theme::Badge(Term("Package/Sold_Out")).FontSize(32).Rotate(6),
                      theme::Pill(timer).Height(52).Bind(refillLefttimeObj)));
}

}  // namespace velkaro

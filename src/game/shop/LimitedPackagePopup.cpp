/*
 * Presents a single limited package with its rewards, price and remaining time, and sells it. Each
 * entry of the looks table gets a template whose name carries its row number, and the button finds
 * the popup by the same name. SetData fills the tree that the builder bound; until it has run, the
 * check and the purchase do nothing. A one-second timer then keeps the clock and closes the popup
 * when the offer has run out.
 */
#include "game/shop/LimitedPackagePopup.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Item_PackageReward.h"
#include "game/shop/LimitedPackageButton.h"
#include "game/shop/LimitedPackages.h"
#include "game/shop/PackageLook.h"
#include "game/shop/ShopMarks.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

void Build(Node& root, const LimitedPackageLook& look) {
  auto& popup = root.Add<LimitedPackagePopup>();
  const auto hero = ui::Stack(theme::Pulse(theme::Glow(theme::kGold, 420), 0.08f, 2).Anchor(anchor::kCenter),
                              theme::Spin(theme::Rays(theme::kGold, 380), 30).Anchor(anchor::kCenter),
                              theme::Bob(ui::Image(look.picture).Size(210), 10, 2.2f))
                        .Size(420, 260)
                        .Add(theme::Badge("", theme::Hue::Gold)
                                 .FontSize(34)
                                 .Anchor(anchor::kTopRight)
                                 .At(-10, -10)
                                 .Rotate(10)
                                 .Bind(popup.bonusObj)
                                 .Bind(popup.bonusText));
  const auto timer = theme::Pill(ui::Row({.gap = 10}, theme::Icon("Clock", 40),
                                         theme::Text(Style::Heading).Tint(theme::kGold).Bind(popup.leftTimeText)))
                         .Height(60);
  const auto content =
      ui::Column({.gap = 18}, hero, theme::Text(Style::Body).Tint(theme::kLilac).Bind(popup.descText),
                 ui::Row({.gap = 12}).Bind(popup.rewardListContent), timer,
                 theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(popup.priceInfo), theme::Hue::Gold)
                     .MinSize(300, 104)
                     .Add(theme::Shine())
                     .OnTap(popup, &LimitedPackagePopup::OnClickPurchase));
  // The dialog starts with an empty title; its label is kept so that SetData can write the name
  // there.
  auto parts = theme::Dialog(root, "", content, {.width = 670, .hue = theme::Hue::Red, .dark = true});
  popup.titleText = parts.title;
  theme::Badge(Term("Shop/Limited_Badge"), theme::Hue::Red)
      .FontSize(30)
      .Anchor(anchor::kTopLeft)
      .At(-6, 40)
      .Rotate(-8)
      .AddTo(parts.window);
}

std::vector<Template> Templates() {
  std::vector<Template> templates;
  for (const LimitedPackageLook& look : kLimitedPackageLooks) {
    // Must match LimitedPackagePopupKey: row 200001 gives "PopupLimitedPack_200001" in both. A
    // package whose row is not in the table has no template here.
    templates.emplace_back(fmt::format("PopupLimitedPack_{}", look.row), [&look](Node& root) { Build(root, look); });
  }
  return templates;
}

const auto kTemplates = Templates();

}  // namespace

std::string LimitedPackagePopupKey(const StoreData& row) { return fmt::format("PopupLimitedPack_{}", row.index); }

void LimitedPackagePopup::SetData(const StoreData& data) {
  // The address is kept for the timer and the purchase, so the row must outlive the popup.
  storeData = &data;
  priceInfo->SetPrice(data);
  // The first reward names the popup, so the list may not be empty, and each reward must have an
  // entry in the map: at() throws otherwise.
  const RewardData& first = RewardData::RewardDataMap.at(data.reward_list.at(0));
  titleText->SetText(Term(fmt::format("Name/{}", first.type)));
  descText->SetText(Term(PackageTerm(data, "Title")));
  ShowPackageBonus(data, *bonusObj, *bonusText);
  // Cleared first, so that a second call replaces the tiles and does not add to them.
  rewardListContent->DestroyChildren();
  for (size_t i = 0; i < data.reward_list.size(); ++i) {
    auto& tile = Item_PackageReward::Tile(124).AddTo(*rewardListContent).Get<Item_PackageReward>();
    tile.SetRewardData(RewardData::RewardDataMap.at(data.reward_list[i]));
    // The last reward carries the bonus badge: of three, the one with i = 2. A single reward is
    // both first and last and gets it too.
    tile.SetBonus(i + 1 == data.reward_list.size());
  }
  // Writes the time at once; otherwise the label would wait for Start or the next tick.
  Check();
}

void LimitedPackagePopup::Start() {
  RootPopup::Start();
  Check();
  Every(1, [this] { Check(); }, TimeBase::Real);
}

void LimitedPackagePopup::Check() {
  // The timer may still tick while the popup is closing, and this keeps it from asking for the
  // close again.
  if (!storeData || IsClosing()) return;
  const std::optional<int64_t> left = LimitedPackageSecondsLeft(*storeData);
  // A package without an opening date has no end to count to, so the popup stays open and the
  // label is left as it is.
  if (!left) return;
  // Through the manager, which would otherwise go on listing a popup that nobody sees.
  if (*left < 0) return PopupManager::Instance().ClosePopup(node.name);
  leftTimeText->SetText(Term("Common/Common_Until_Sale_Ends") + " " + ClockText(*left));
}

void LimitedPackagePopup::OnClickPurchase() {
  if (!storeData) return;
  // Bound to the popup, whose method it calls when the result comes. A failed or cancelled
  // purchase leaves the popup open for another try.
  GameRoot::UDS().Purchase(*storeData, {.purchaseResultCallback = Bind(*this, [this](bool success) {
                                          if (success) OnClickClose();
                                        })});
}

}  // namespace velkaro

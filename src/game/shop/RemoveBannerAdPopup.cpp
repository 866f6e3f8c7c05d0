/*
 * Chooses one store row that ends the banner ads and sells it from a popup. The choice is made
 * once, in Awake: the ad-skip ladder's first paid step if there is one, otherwise one of two fixed
 * packages. The same choice decides the wording and the card's template. A tap on the card goes to
 * the player data's Purchase, which gets this popup's close as its callback.
 */
#include "game/shop/RemoveBannerAdPopup.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/model/rules/Conditions.h"
#include "game/shop/ShopItem_Package.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr int kStarterPackage = 100001;
constexpr int kDiceBusterPackage = 102001;

/// The ladder's first paid step, if the ladder is on offer.
const StoreData* AdSkipPackage() {
  if (!Conditions::IsAvailableAdSkipPackage()) return nullptr;
  // Free steps are passed over: with a list of free, paid, paid the second is taken. A list of
  // only free steps gives null, and the popup falls back to a package.
  for (const int index : Conditions::GetCurrentAdSkipPackageList()) {
    const StoreData& row = StoreData::StoreDataMap.at(index);
    if (GetPriceData(row).price_type != E_PriceType::Free) return &row;
  }
  return nullptr;
}

void BuildRemoveBannerAdPopup(Node& root) {
  auto& popup = root.Add<RemoveBannerAdPopup>();
  const ui::Element pitch =
      ui::Row({.gap = 20}, theme::Pulse(ui::Image("Online/NoAds")),
              theme::Text(theme::Style::Body).AlignText(TextAlign::Left).Flex().Bind(popup.descText));
  theme::Dialog(root, Term("Popup/PopupRemoveBanner_Title"),
                ui::Column({.gap = 24, .align = Align::Stretch}, pitch, ui::Stack().Bind(popup.packageContainer)),
                {.width = 660, .dark = true});
}

const Template kRemoveBannerAdPopup{"PopupRemoveBanner", BuildRemoveBannerAdPopup};

}  // namespace

void RemoveBannerAdPopup::Awake() {
  RootPopup::Awake();
  Attempt("Failed to load package", [this] { ShowPackage(); });
}

void RemoveBannerAdPopup::ShowPackage() {
  const StoreData* adSkipPackage = AdSkipPackage();
  const bool hasDice = GameRoot::UDS().HaveGear(E_GearType::DiceBuster);
  // A player who has the DiceBuster already is offered the starter package instead.
  const StoreData* row =
      adSkipPackage ? adSkipPackage : StoreData::StoreDataMap.Find(hasDice ? kStarterPackage : kDiceBusterPackage);
  // Without a row the popup still opens, with its text and container left unfilled.
  if (!row) return;
  // Only money, or the ladder's last step, takes the banner away: the words say which the card below offers.
  const bool isPaidWithMoney = GetPriceData(*row).price_type == E_PriceType::RealMoney;
  descText->SetText(Term(adSkipPackage     ? "Popup/PopupRemoveBanner_Desc_AdSkip"
                         : isPaidWithMoney ? "Popup/PopupRemoveBanner_Desc"
                                           : "Popup/PopupRemoveBanner_Desc_Crystal"));
  // The ladder's steps share one card template, while a package names its own in addr_key.
  Instantiate<ShopItem_Package>(adSkipPackage ? "Shop_Item_AdSkip" : row->addr_key, *packageContainer)
      .SetData(*row, Bind(*this, &RemoveBannerAdPopup::OnClickPurchase));
}

void RemoveBannerAdPopup::OnClickPurchase(ShopItem_Root& item) {
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::banner;
  // Closing resumes the run, so it waits until the goods have been looked at.
  GameRoot::UDS().Purchase(item.GetData(), {.rewardPopupCloseCallback = Bind(*this, &RootPopup::OnClickClose)});
}

}  // namespace velkaro

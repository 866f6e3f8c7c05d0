/*
 * Shows one package as a slim banner and sells it. The caller asks first whether the package can
 * be offered, then creates the banner from a template and hands it the data. A tap either starts
 * the purchase or, when crystals are short, leads to the crystal shop; the same crystal test
 * serves the offer and the tap, so the two agree.
 */
#include "game/shop/Lack_Package_Banner.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/ComponentExtensions.h"
#include "game/shell/dialogs/ItemAlertPopup.h"
#include "game/shop/PackageLook.h"
#include "game/shop/ShopPage.h"
#include "game/shop/Shop_Price_Info.h"
#include "game/widgets/IconItem.h"

namespace velkaro {
namespace {

constexpr float kRewardTileSize = 96;

const auto kTemplates = PackageTemplates("Shop_Banner_", Lack_Package_Banner::Build);

bool LacksCrystalsFor(const StoreData& package) {
  UserDataSystem& player = GameRoot::UDS();
  // Players who are not crystal users never count as lacking. For the others the test is strict:
  // at a price of 300, holding 299 is too little and holding 300 is enough.
  return player.IsCrystalUser() && player.GetItemCount(E_ItemType::Crystal) < GetPriceData(package).price;
}

void OfferCrystals(int price) {
  const auto openCrystalTab = [] {
    // Set before the page opens, so that the page can find the request when it starts.
    GameRoot::Instance().moveToCrystalShop = true;
    OpenShopPage();
  };
  PopupManager::Instance()
      .ShowItemAlert(Term("Popup/PopupItemBuy_Move_Shop"), openCrystalTab, false)
      .GetIconItem()
      .SetNeedItem(E_ItemType::Crystal, BigNumber(price));
}

}  // namespace

void Lack_Package_Banner::Build(Node& root, const PackageLook& look) {
  auto& banner = root.Add<Lack_Package_Banner>();
  const ui::Element heading = ui::Row({.gap = 10, .justify = Align::Start}, ui::Image(look.picture).Size(52),
                                      theme::Text(theme::Style::Heading).FontSize(36).Bind(banner.packageTitleText));
  const ui::Element goods = ui::Row({}, ui::Row({.gap = 6}).Bind(banner.rewardListContent), ui::Spacer(),
                                    theme::Button("Btn_Buy", Shop_Price_Info::Row().Bind(banner.priceInfo))
                                        .MinSize(180, 92)
                                        .OnTap(banner, &Lack_Package_Banner::OnClick));
  ui::Image(theme::HuedArt("Button", look.hue))
      .FillWidth()
      .Padding({20, 20, 20, 28})
      .Add(ui::Column({.gap = 6, .align = Align::Stretch}, heading, goods).FillWidth())
      .Add(theme::Badge("", theme::Hue::Gold)
               .Anchor(anchor::kTopRight)
               .At(-14, 14)
               .Bind(banner.bonusObj)
               .Bind(banner.bonusText))
      .Into(root);
}

// Being short of crystals is no obstacle while there is a shop page, because OnClick can send the
// player there.
bool Lack_Package_Banner::CanOffer(const StoreData& package) { return HasShopPage() || !LacksCrystalsFor(package); }

void Lack_Package_Banner::SetData(const StoreData& storeData, Action action) {
  // Only the address is kept, so the package's row must outlive the banner.
  data = &storeData;
  onPurchase = std::move(action);
  packageTitleText->SetText(Term(PackageTerm(storeData, "Title")));
  ShowPackageBonus(storeData, *bonusObj, *bonusText);
  priceInfo->SetPrice(storeData);
  // The exchange returns the old flag: false on the first call, which goes on to make the tiles,
  // and true afterwards, so that a repeated call does not append them again.
  if (std::exchange(initReward, true)) return;
  for (const int reward : storeData.reward_list) {
    theme::ItemTile(kRewardTileSize).AddTo(*rewardListContent).Get<IconItem>().SetItem(reward);
  }
}

void Lack_Package_Banner::OnClick() {
  if (!data) return;
  // Tested again at the tap, since the balance may have changed since the banner was offered. The
  // alert is given the whole price and not the difference.
  if (LacksCrystalsFor(*data)) return OfferCrystals(GetPriceData(*data).price);

  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::banner;
  // The callback is copied into the lambda, which holds no pointer to the banner, so a result may
  // arrive after the banner is gone.
  const auto onResult = [onPurchase = onPurchase](bool success) {
    if (success && onPurchase) onPurchase();
  };
  GameRoot::UDS().Purchase(*data, {.purchaseResultCallback = onResult});
}

}  // namespace velkaro

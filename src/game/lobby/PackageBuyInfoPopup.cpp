/*
 * Fills a dialog for one store row with its art, reward tiles and price, plus two sections that
 * come and go with the player's state. Build lays out the tree and binds its parts to the popup's
 * fields, leaving them blank until a row arrives. Both ways of giving a look, a shop card or loose
 * sprites and colours, end in the plain SetStoreData, which keeps a pointer to the row, rebuilds
 * the tiles and calls UpdateUI. UpdateUI runs again after crystals were bought from here, so the
 * buy button and both sections follow the new balance.
 */
#include "game/lobby/PackageBuyInfoPopup.h"

#include "base/Text.h"
#include "game/lobby/HUD_Top.h"
#include "game/lobby/LobbyParts.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AlphabeticNotationExtension.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/RewardData.h"
#include "game/shell/AtlasManager.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/Item_PackageReward.h"
#include "game/shop/PackageLook.h"
#include "game/shop/ShopItem_Package.h"
#include "game/shop/Shop_Price_Info.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kRewardTileSize = 112;

// Turned into an int so that it can be compared with, and taken from, a row's price.
int HeldCrystals() { return GameRoot::UDS().GetItemCount(E_ItemType::Crystal).ToInt(); }

// Leaves the picture and the amount blank; CheckFirstPurchase fills them through the two bound
// references.
ui::Element FirstPaymentReward(Ref<Image>& icon, Ref<Label>& text) {
  return ui::Row({.gap = 4}, ui::Image().Size(52).Bind(icon), theme::Text(Style::Heading).Bind(text));
}

}  // namespace

// The component is added before anything is described, because the bindings below write into its
// fields.
void PackageBuyInfoPopup::Build(Node& root) {
  auto& popup = root.Add<PackageBuyInfoPopup>();
  const auto look = ui::Image(theme::HuedArt("Button", theme::Hue::Violet))
                        .Size(560, 220)
                        .Bind(popup.bg)
                        .Add(ui::Image("UI/Pattern").Fill(14).Tiled().Alpha(0.08f).Bind(popup.tile))
                        .Add(theme::Rays(theme::kCream, 300).Anchor(anchor::kCenter))
                        .Add(theme::Bob(ui::Image().Size(170).Bind(popup.banner)))
                        .Add(theme::Badge("", theme::Hue::Gold)
                                 .Anchor(anchor::kTopRight)
                                 .At(-14, 14)
                                 .Bind(popup.bonusObj)
                                 .Bind(popup.bonusText));
  // The row with the crystal offer lies inside the well and has its own binding, while the text
  // naming the shortfall sits beside it. CheckLackCrystal switches the well and the row together.
  const auto lack =
      theme::DarkWell(
          ui::Column({.gap = 10}, theme::Text(Style::Body).Tint(theme::kRed).Bind(popup.lackCrystalText),
                     ui::Row({.gap = 16}, theme::Text(Style::Body).Bind(popup.purchaseCrystalText),
                             theme::Button("Btn_BuyCrystals", Shop_Price_Info::Row().Bind(popup.purchaseCrystalPrice),
                                           theme::Hue::Blue)
                                 .MinSize(170, 80)
                                 .OnTap(popup, &PackageBuyInfoPopup::OnClickPurchaseLackCrystal))
                         .Bind(popup.purchaseCrystalObj)))
          .FillWidth()
          .Bind(popup.lackCrystalObj);
  const auto firstPayment =
      theme::Well(
          ui::Row({.gap = 16},
                  theme::Badge(Term("Shop/First_Purchase_Badge"), theme::Hue::Red).Bind(popup.firstPaymemtMarkObj),
                  FirstPaymentReward(popup.firstPaymemtRewardIcon1, popup.firstPaymemtRewardText1),
                  FirstPaymentReward(popup.firstPaymemtRewardIcon2, popup.firstPaymemtRewardText2)))
          .FillWidth()
          .Bind(popup.firstPaymemtObj);
  // The buy button gets no tap handler here. It carries the positive button's tag, and the opener
  // supplies the action, as ShopFragment_Root does with SetOnClickPositiveListener.
  const auto content =
      ui::Column({.gap = 18}, look, ui::Row({.gap = 10}).Bind(popup.rewardListContent), lack, firstPayment,
                 theme::Button("Btn_Positive", Shop_Price_Info::Row().Bind(popup.priceInfo), theme::Hue::Gold)
                     .Tag(kPositiveButtonTag)
                     .MinSize(280, 100)
                     .Add(theme::Shine())
                     .Bind(popup.purchaseButton));
  // The title starts empty, and its label is kept so that UpdateUI can write the package's name
  // into it.
  popup.packageTitleText = theme::Dialog(root, "", content, {.width = 660}).title;
  // Inside the safe area, so that it lies exactly over the shop's own counters.
  lobby::SafePanel().Add(HUD_Top::Describe().Bind(popup.topHud)).AddTo(root);
}

void PackageBuyInfoPopup::Start() {
  RootPopup::Start();
  topHud->SetDefault();
  topHud->ShowSetting(false);
}

// The three sprites are copied before the row is set, since SetStoreData puts a reward's picture
// in the banner if it finds none there. Colours are not taken over from the card.
void PackageBuyInfoPopup::SetPackage(const ShopItem_Package& item) {
  bg->sprite = item.GetBg().sprite;
  tile->sprite = item.GetTile().sprite;
  banner->sprite = item.GetBanner().sprite;
  SetStoreData(item.GetData());
}

// May be called again for another row, as the old tiles are destroyed first. The row is kept by
// address, so it must outlive the popup's use of it.
void PackageBuyInfoPopup::SetStoreData(const StoreData& data) {
  storeData = &data;
  rewardListContent->DestroyChildren();
  for (size_t i = 0; i < data.reward_list.size(); ++i) {
    auto& reward = Item_PackageReward::Tile(kRewardTileSize).AddTo(*rewardListContent).Get<Item_PackageReward>();
    reward.SetRewardData(RewardData::RewardDataMap.at(data.reward_list[i]));
    // The last reward is the one marked as the bonus: of three, i = 2 gives 3 == 3. A row with a
    // single reward has that one marked.
    reward.SetBonus(i + 1 == data.reward_list.size());
  }
  // Without a banner the first reward's item picture takes its place, so such a row needs at least
  // one reward.
  if (!banner->sprite)
    banner->sprite = AtlasManager::Instance().GetItemSprite(RewardData::RewardDataMap.at(data.reward_list.at(0)).type);
  UpdateUI();
}

// The look goes in first, so that the shared overload finds the given banner and does not replace
// it with a reward's picture.
void PackageBuyInfoPopup::SetStoreData(const StoreData& data, Sprite bannerSprite, Color bgColor, Color tileColor) {
  // The grey card takes the colour as it is given, where the violet one would darken it.
  bg->sprite = theme::HuedArt("Button", theme::Hue::Grey);
  bg->color = bgColor;
  tile->color = tileColor;
  banner->sprite = bannerSprite;
  SetStoreData(data);
}

// Does nothing before a row is set. CheckLackCrystal relies on that, as it reads the row without a
// test of its own.
void PackageBuyInfoPopup::UpdateUI() {
  if (!storeData) return;
  packageTitleText->SetText(Term(PackageTerm(*storeData, "Title")));
  ShowPackageBonus(*storeData, *bonusObj, *bonusText);
  priceInfo->SetPrice(*storeData);
  // Just for players who pay in crystals does the balance decide whether the button works; for
  // others its state is left alone. At a price of 500, holding 500 enables it and 499 disables it.
  if (GameRoot::UDS().IsCrystalUser()) {
    purchaseButton->SetInteractable(HeldCrystals() >= GetPriceData(*storeData).price);
  }
  CheckLackCrystal();
  CheckFirstPurchase();
}

// Three things must hold for the offer to show: the player pays in crystals, holds less than the
// price, and a crystal package is recommended for that price. Without a recommendation the whole
// section stays hidden, the shortfall included.
void PackageBuyInfoPopup::CheckLackCrystal() {
  const int price = GetPriceData(*storeData).price;
  const int held = HeldCrystals();
  // Looked up by the full price, not by what is missing: with a price of 500 and 320 held, the
  // text says 180 but the lookup uses 500. The tap handler asks with the same value, so that it
  // buys the package shown here.
  const StoreData* recommended = Const::GetRecommendCrystalPackage(price);
  const bool lacks = GameRoot::UDS().IsCrystalUser() && held < price && recommended;
  lackCrystalObj->SetActive(lacks);
  purchaseCrystalObj->SetActive(lacks);
  if (!lacks) return;
  // The difference is above zero here, since the return above has dealt with a balance that covers
  // the price.
  lackCrystalText->SetText(Term("Popup/PopupItemBuy_Lack", ToAlphabet(BigNumber(price - held))));
  // The offer's amount is that of the recommended row's first reward, so the row must have one.
  const int amount = RewardData::RewardDataMap.at(recommended->reward_list.at(0)).amount;
  purchaseCrystalText->SetText(Term("Popup/PopupItemBuy_Cost", Text::Grouped(amount)));
  purchaseCrystalPrice->SetPrice(*recommended);
}

// Depends on the player alone, not on the package. The section disappears at the next UpdateUI
// once the claimed flag is set.
void PackageBuyInfoPopup::CheckFirstPurchase() {
  UserDataSystem& player = GameRoot::UDS();
  const bool offered = player.IsCrystalUser() && !player.GetUD().IsClaimedFirstPurchaseReward;
  firstPaymemtObj->SetActive(offered);
  firstPaymemtMarkObj->SetActive(offered);
  if (!offered) return;
  const auto show = [](int rewardIdx, Image& icon, Label& text) {
    const RewardData& reward = RewardData::RewardDataMap.at(rewardIdx);
    icon.sprite = AtlasManager::Instance().GetItemSprite(reward.type);
    text.SetText("+" + Text::Grouped(reward.amount));
  };
  // The popup has room for two rewards, and they are the list's first and last. A list of one
  // would show the same reward twice.
  show(Const::FIRST_PURCHASE_REWARDS_FOR_CRYSTAL.front(), *firstPaymemtRewardIcon1, *firstPaymemtRewardText1);
  show(Const::FIRST_PURCHASE_REWARDS_FOR_CRYSTAL.back(), *firstPaymemtRewardIcon2, *firstPaymemtRewardText2);
}

// Finds the recommended row again instead of keeping it from the last refresh, and returns quietly
// if no package is set or none is recommended.
void PackageBuyInfoPopup::OnClickPurchaseLackCrystal() {
  const StoreData* recommended =
      storeData ? Const::GetRecommendCrystalPackage(GetPriceData(*storeData).price) : nullptr;
  if (!recommended) return;
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::banner;
  // The route grants the crystals, the first purchase's bonus among them, and saves before its popup shows them.
  GameRoot::UDS().Purchase(*recommended, {.purchaseResultCallback = Bind(*this, [this](bool success) {
                                            // Success redraws everything that hangs on the
                                            // balance: the buy button may become usable and the
                                            // shortfall may vanish. After a failure the popup
                                            // stays as it was.
                                            if (success) UpdateUI();
                                          })});
}

namespace {
// Pairs the popup's key with Build; ShopFragment_Root opens the popup by this same key.
const Template kBuyInfo{PackageBuyInfoPopup::kKey, PackageBuyInfoPopup::Build};
}  // namespace

}  // namespace velkaro

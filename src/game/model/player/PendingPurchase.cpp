/*
 * Carries a store purchase from its price to its goods. `CheckPurchase` chooses a route by price
 * type, and each route that succeeds meets the others in `SetPurchaseResult`, which delivers
 * before it tells the caller. Ads, payments and popups may answer later, so their callbacks
 * capture a copy of the whole object, not a pointer to it. An unrewarded ad or a shortage of items
 * ends the purchase without any result callback.
 */
#include "game/model/player/PendingPurchase.h"

#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

constexpr const char* kShopPage = "Fragment_Shop";

void MoveToCrystalShop() {
  GameRoot::Instance().moveToCrystalShop = true;
  GameRoot::Screens().CloseAllPopup();
  GameRoot::Screens().ShowPage(kShopPage);
}

bool IsGearChipReward(int rewardIdx) {
  // The two chip markers are exclusive bounds and not chips themselves. An index missing from the
  // table throws.
  const E_ItemType type = RewardData::RewardDataMap.at(rewardIdx).type;
  return type > E_ItemType::Chip_Start && type < E_ItemType::Chip_End;
}

}  // namespace

PendingPurchase::PendingPurchase(const StoreData& data, PurchaseOptions options)
    : data(data), price(GetPriceData(data)), options(std::move(options)) {}

void PendingPurchase::CheckPurchase() const {
  // This route skips the switch below and pays with `price.item_type` whatever the price type, so
  // the price must be one in items.
  if (options.confirmPackage && data.category == E_StoreCategory::Package && GameRoot::UDS().IsCrystalUser()) {
    return options.confirmPackage([*this] { PayInItems(); });
  }
  switch (price.price_type) {
    case E_PriceType::Free:
      return PurchaseByFree();
    case E_PriceType::Ad:
      return PurchaseByAd();
    case E_PriceType::RealMoney:
      return PurchaseByIAP();
    case E_PriceType::Item:
      return PurchaseByItem();
  }
}

void PendingPurchase::SetPurchaseResult(bool success) const {
  if (success) Deliver();
  if (options.purchaseResultCallback) options.purchaseResultCallback(success);
}

void PendingPurchase::PurchaseByFree() const { SetPurchaseResult(true); }

void PendingPurchase::PurchaseByAd() const {
  const auto onAdEnded = [*this](bool isRewarded) {
    if (isRewarded) SetPurchaseResult(true);
  };
  GameRoot::Ads().ShowRewardAd(E_AdReward::Store_WarpCard, E_ResetType::Daily, onAdEnded, "store");
}

void PendingPurchase::PurchaseByIAP() const {
  GameRoot::SHS().InappPurchase(data, [*this] { SetPurchaseResult(true); });
}

void PendingPurchase::PurchaseByItem() const {
  const auto ask = [&](const std::string& question, Action onConfirm) {
    GameRoot::Screens().ShowItemQuestion(question, price.item_type, BigNumber(price.price), std::move(onConfirm));
  };
  // Other items are always asked about first, and a shortage shows only on confirming. Crystals
  // are spent without a question if there are enough.
  if (price.item_type != E_ItemType::Crystal) {
    ask(ScriptLocalization::AlertMsg::Msg_Purchase_Confirm_Item(), [*this] { PayInItems(); });
  } else if (CanPayInItems()) {
    PayInItems();
  } else if (GameRoot::Screens().HasPage(kShopPage)) {
    ask(Term("Popup/PopupItemBuy_Move_Shop"), MoveToCrystalShop);
  } else {
    // Without a shop to send the player to, only the shortage can be told.
    GameRoot::Screens().ShowLackItemPopupSimple(price.item_type);
  }
}

bool PendingPurchase::CanPayInItems() const { return GameRoot::UDS().GetItemCount(price.item_type) >= price.price; }

void PendingPurchase::PayInItems() const {
  // Checked here as well because the count may have changed while a question was open, and because
  // the package route and items other than crystals arrive unchecked.
  if (!CanPayInItems()) return GameRoot::Screens().ShowLackItemPopupSimple(price.item_type);
  GameRoot::UDS().SubItem(price.item_type, BigNumber(price.price));
  SetPurchaseResult(true);
}

void PendingPurchase::Deliver() const {
  UserDataSystem& player = GameRoot::UDS();
  std::vector<int> rewards = data.reward_list;
  if (price.price_type == E_PriceType::RealMoney) {
    // The first payment sets the flag for every player, so one who is not a crystal user then gets
    // no bonus on a later payment either.
    const bool isFirst = !std::exchange(player.GetUD().IsClaimedFirstPurchaseReward, true);
    if (isFirst && player.IsCrystalUser()) {
      // The bonus joins the local copy, so it is both added to the inventory and shown in the
      // popup, while `data` keeps its own list.
      std::ranges::copy(Const::FIRST_PURCHASE_REWARDS_FOR_CRYSTAL, std::back_inserter(rewards));
    }
  }

  for (const int rewardIdx : rewards) player.AddItem(rewardIdx);
  player.AddPurchaseRecord(data.index);
  // What money or an ad paid for is on the disk before it is shown as received; the record alone pays for the rest,
  // and both come back together if it is lost.
  if (price.price_type == E_PriceType::RealMoney || price.price_type == E_PriceType::Ad) {
    player.SaveNow();
  } else {
    player.Save(true);
  }

  // `OnRewardPopupClosed`, and with it the caller's close callback, runs only if this popup is
  // shown.
  if (options.showPurchaseRewardPopup && !rewards.empty()) {
    GameRoot::Screens().ShowRewardPopup(rewards, [*this, rewards] { OnRewardPopupClosed(rewards); });
  }
  if (price.price_type == E_PriceType::Item && price.item_type == E_ItemType::Crystal) {
    Const::SendUseCrystalLog(data.index, price.price);
  }
}

void PendingPurchase::OnRewardPopupClosed(const std::vector<int>& rewards) const {
  if (std::ranges::any_of(rewards, IsGearChipReward)) GameRoot::Lobby().ShowGearChipParticle(data);
  if (options.rewardPopupCloseCallback) options.rewardPopupCloseCallback();
}

}  // namespace velkaro

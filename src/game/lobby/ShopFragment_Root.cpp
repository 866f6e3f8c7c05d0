/*
 * Runs the life of a shop page: Start has the derived class make its cards, and enabling the page
 * or finishing a purchase refreshes them. AddCard gives a card its row and the page's click
 * handler and keeps it in the list that RefreshUI walks. A tap ends in the player's Purchase, with
 * a confirmation step added for package cards.
 */
#include "game/lobby/ShopFragment_Root.h"

#include "base/Log.h"
#include "engine/scene/Template.h"
#include "game/lobby/PackageBuyInfoPopup.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/StoreData.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/ShopItem_Package.h"

namespace velkaro {

void ShopFragment_Root::Start() {
  try {
    Init();
    // Reached only if Init did not throw. After a failure OnEnable leaves the page alone, though a
    // purchase still refreshes the cards that were made.
    isInit = true;
  } catch (const std::exception& error) {
    Log::Warning("The shop page stopped building: {}", error.what());
  }
}

void ShopFragment_Root::OnEnable() {
  if (isInit) RefreshUI();
}

void ShopFragment_Root::RefreshUI() {
  for (const Ref<ShopItem_Root>& item : shopItemList) {
    // A card's reference may have become empty, so it is tested before use.
    if (item) item->RefreshUI();
  }
}

ShopItem_Root& ShopFragment_Root::AddCard(const StoreData& row, Node& parent) {
  auto& card = Instantiate<ShopItem_Root>(row.addr_key, parent);
  // Cards of one look share a template, so the row names the card.
  card.node.name = fmt::format("Shop_{}", row.index);
  card.SetData(row, Bind(*this, &ShopFragment_Root::OnClickPurchase));
  shopItemList.emplace_back(card);
  return card;
}

void ShopFragment_Root::OnClickPurchase(ShopItem_Root& item) {
  GameRoot::SHS().curLocation = ShopSystem::InAppPurchaseLocation::shop;
  Ref<ShopItem_Root> card(item);
  // The result is ignored: the cards are refreshed after a failed purchase too.
  PurchaseOptions options{.purchaseResultCallback = Bind(*this, [this](bool) { RefreshUI(); })};
  if (auto* package = dynamic_cast<ShopItem_Package*>(&item)) {
    Ref<ShopItem_Package> held(*package);
    options.confirmPackage = [held](std::function<void()> buy) {
      // If the card is gone by the time confirmation is asked for, no popup opens and the purchase
      // is not carried on.
      if (!held) return;
      auto& popup = PopupManager::Instance().Add<PackageBuyInfoPopup>(PackageBuyInfoPopup::kKey);
      popup.SetPackage(*held);
      popup.SetOnClickPositiveListener(std::move(buy));
    };
  }
  GameRoot::UDS().Purchase(item.GetData(), std::move(options));
}

}  // namespace velkaro

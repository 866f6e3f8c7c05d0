/*
 * Brings the game to sign-in, missing-item, advert and shop screens, one function to a sample. The
 * table at the end pairs each sample's name with its function, which takes the running game and
 * returns with its screen left up. Scripted commands and direct calls on the game's singletons act
 * on the same state, so player data is set before the screen that reads it is built.
 */
#include "game/model/GameRoot.h"
#include "game/model/tables/StoreData.h"
#include "game/online/ads/HouseAdSurface.h"
#include "game/shell/popups/PopupManager.h"
#include "game/shop/ShopItem_Root.h"
#include "game/widgets/Theme.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

void SignedIn(Driver& game) { game.Run("open-popup PopupSaveData\n wait 0.5\n tap Btn_Login\n wait-for Btn_Save"); }

void LackItem(Driver& game) {
  game.Run("progress 0 2 2\n give Crystal 500\n wait 2");
  // Clears whatever opened during the two seconds above, so that the popup asked for next stands
  // alone.
  PopupManager::Instance().CloseAllPopup();
  PopupManager::Instance().ShowLackItemPopup(E_ItemType::Coin_A, 1000);
}

void Ad(Driver& game) {
  HouseAdSurface::Instance().ShowFullScreen(AdFormat::Rewarded, [](bool) {});
  game.Wait(2);
}

// Each call adds a new canvas to the scene's root, two orders below the popups' own.
Node& BlankPage() { return ui::Canvas(PopupManager::kCanvasOrder - 2).Add(theme::Backdrop()).AddTo(Scene::Root()); }

void Banner(Driver& game) {
  game.Run("give Ticket_SKip_Ads 1");
  Instantiate("BannerAdFrame", BlankPage());
  HouseAdSurface::Instance().SetBannerVisible(true);
}

void ShopCards(Driver&) {
  constexpr int kSoldOutRow = 2004;
  // Recorded before the cards are filled, so that row 2004 gets its data with the purchase already
  // counted.
  GameRoot::UDS().AddPurchaseRecord(kSoldOutRow);
  Node& page = ui::Column({.gap = 24}).AddTo(BlankPage());
  for (const std::vector<int>& shelf : {std::vector{101002}, {1001, 1003, 1006}, {2001, 2002, kSoldOutRow}}) {
    Node& row = ui::Row({.gap = 12}).AddTo(page);
    for (const int index : shelf) {
      // A row gone from the table throws here instead of leaving a gap in the shelf.
      const StoreData& data = StoreData::StoreDataMap.at(index);
      Instantiate<ShopItem_Root>(data.addr_key, row).SetData(data, {});
    }
  }
}

/// Opened from its button beside the planet, once its games are loaded and it has come in, with one game's gift taken
/// already, so that both kinds of tile show.
void CrossPromotion(Driver& game) {
  GameRoot::UDS().GetUD().InhouseRewardList.push_back("wrenlow");
  game.Run("progress 0 2 2\n wait 1\n tap Btn_HUD_Cross\n wait-for Btn_Wrenlow\n wait 1.2");
}

const GallerySample kSamples[] = {
    {"PopupSaveData_SignedIn", SignedIn},
    {"PopupLackItem", LackItem},
    {"PageAd", Ad},
    {"BannerAdFrame", Banner},
    {"Shop_Item", ShopCards},
    {"PageCrossPromotion", CrossPromotion},
};

}  // namespace
}  // namespace velkaro

#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class ShopItem_Root;

/// "PopupRemoveBanner": offers one package, since any first purchase ends the banners. It closes once that is bought.
class RemoveBannerAdPopup final : public RootPopup {
 public:
  RemoveBannerAdPopup() { needHideInGameUI = true; }

  void OnClickPurchase(ShopItem_Root& item);

  Ref<Node> packageContainer;

 private:
  void Awake() override;
  void ShowPackage();
};

}  // namespace velkaro

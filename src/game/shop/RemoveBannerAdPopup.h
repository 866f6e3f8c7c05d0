#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class Label;
class ShopItem_Root;

/// "PopupRemoveBanner": offers the ad-skip ladder's next step while that is on offer, else one package, since a first
/// purchase with money ends the banners. It closes once the offer is bought.
class RemoveBannerAdPopup final : public RootPopup {
 public:
  RemoveBannerAdPopup() { needHideInGameUI = true; }

  void OnClickPurchase(ShopItem_Root& item);

  Ref<Node> packageContainer;
  /// Says how the offer below takes the banner away.
  Ref<Label> descText;

 private:
  void Awake() override;
  void ShowPackage();
};

}  // namespace velkaro

#pragma once

#include <vector>

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class HUD_Top;
class Image;

/// "Fragment_Shop": the shop, a page over the lobby. Its packages and its crystals are two pages behind a tab bar that
/// only players who pay in crystals see; above them lie the ad-skip ladder's banner and the free-cash offer.
class Fragment_Shop final : public RootPopup {
 public:
  static void Build(Node& root);

  void OnClickTab(int index);
  void OnClickAdSkipBanner();
  void OnClickFreeCash();
  void CheckRedDot();
  void CheckAdSkipBanner();

  Ref<HUD_Top> topHUD;
  std::vector<Ref<Node>> fragments;
  std::vector<Ref<Image>> tabBtnImgs;
  Ref<Node> packageRedDot;
  Ref<Node> crystalRedDot;
  Ref<Node> tabGroup;
  Ref<Node> skipAdsBanner;
  Ref<Node> skipAdsBannerRedDot;
  Ref<Node> freeCashBanner;
  Ref<Node> freeCashDailyReward;

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace velkaro

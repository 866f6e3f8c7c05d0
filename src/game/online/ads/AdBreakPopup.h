#pragma once

#include "game/shell/popups/RootPopup.h"

namespace velkaro {

class IconItem;

/// "PopupAdBreak": announces an interstitial and stops the game for it. Its gift is paid as it opens, whatever becomes
/// of the ad.
class AdBreakPopup final : public RootPopup {
 public:
  void SetShowInterstitialAction(Action action) { showInterstitialAction = std::move(action); }
  void ShowInterstitial();

  Ref<IconItem> rewardItem;

 private:
  void Start() override;

  Action showInterstitialAction;
};

}  // namespace velkaro

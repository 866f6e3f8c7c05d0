#pragma once

#include "engine/scene/Singleton.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

struct HouseAd;

/// Draws the local ad service's ads inside the game, taking the house ads in turn.
class HouseAdSurface final : public Singleton<HouseAdSurface>, public AdSurface {
 public:
  void ShowFullScreen(AdFormat format, std::function<void(bool watchedToEnd)> onClosed) override;
  void SetBannerVisible(bool isVisible) override;

  const HouseAd& NextAd();

 private:
  void Awake() override;
  void OnDestroy() override;

  void RefreshBanner();

  size_t shownCount = 0;
  Ref<Node> banner;
};

}  // namespace velkaro

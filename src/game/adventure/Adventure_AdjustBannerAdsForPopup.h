#pragma once

#include "engine/ui/RectTransform.h"

namespace velkaro {

/// On the bottom area of an adventure popup: lifts that area's lower edge above the banner ad, when the banner is up.
class Adventure_AdjustBannerAdsForPopup final : public Component {
 public:
  /// The banner's height on the popup canvas, with the strip of the screen's edge that it stands on.
  static float BannerHeight();

  Ref<RectTransform> rectTransform;

  void AdjustBottomAreaPosition();

 private:
  void Awake() override { rectTransform = node.Get<RectTransform>(); }
  void Start() override;
};

}  // namespace velkaro

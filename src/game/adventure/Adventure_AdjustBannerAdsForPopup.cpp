/*
 * Makes room for the banner ad once, at Start, by widening the area's bottom margin.
 */
#include "game/adventure/Adventure_AdjustBannerAdsForPopup.h"

#include "engine/render/Screen.h"
#include "game/online/ads/AdManager.h"
#include "platform/services/AdMediation.h"

namespace velkaro {

float Adventure_AdjustBannerAdsForPopup::BannerHeight() {
  // With the canvas bottom at -960 and the safe area's at -900 the strip is 60; a negative
  // difference counts as none.
  const float inset = Screen::SafeArea().min.y - Screen::CanvasRect().min.y;
  return AdMediation::kBannerHeight + std::max(inset, 0.0f);
}

void Adventure_AdjustBannerAdsForPopup::Start() {
  const AdManager& ads = AdManager::Instance();
  if (ads.IsBannerAdAvailable() && ads.IsBannerAdsInit()) AdjustBottomAreaPosition();
}

void Adventure_AdjustBannerAdsForPopup::AdjustBottomAreaPosition() {
  Insets margin = rectTransform->Margin();
  // Adds to the margin as it stands, so every further call lifts the area again.
  margin.bottom += BannerHeight();
  rectTransform->SetMargin(margin);
}

}  // namespace velkaro

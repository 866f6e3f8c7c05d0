/*
 * Builds the banner strip with its remove button and runs the offer behind that button. A tap
 * opens the popup and stops time if a run is on; the popup's closing listener then restores the
 * speed, and hides the banner and emits onBannerRemoved if banners have ended.
 */
#include "game/online/ads/BannerAdFrame.h"

#include "base/Log.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Const.h"
#include "game/online/ads/AdManager.h"
#include "game/shop/ShopPage.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void BuildBannerAdFrame(Node& root) {
  auto& frame = root.Add<BannerAdFrame>();
  // Only a purchase for money ends the banners, and a crystal user makes those in the shop.
  const bool canBeRemoved = HasShopPage() || !GameRoot::UDS().IsCrystalUser();
  ui::Solid(theme::kNight)
      .Height(BannerAdFrame::kHeight)
      .Anchor(anchor::kBottom)
      .FillWidth()
      .BlocksTaps()
      .Add(ui::Solid(theme::kInk).Height(6).Anchor(anchor::kTop).FillWidth())
      .Add(theme::Tappable("Btn_RemoveBanner", ui::Image("Online/NoAds"))
               .Size(76)
               .Hidden(!canBeRemoved)
               .Anchor(anchor::kRight)
               .At(-7, -3)
               .OnTap(frame, &BannerAdFrame::OnClickRemove))
      .Into(root);
}

const Template kBannerAdFrame{"BannerAdFrame", BuildBannerAdFrame};

}  // namespace

void BannerAdFrame::OnClickRemove() try {
  RootPopup& offer = PopupManager::Instance().Add("PopupRemoveBanner");
  // Kept for the listener, so that closing restores the speed only if opening stopped it.
  const bool isInRun = Const::IsInGameScene();
  if (isInRun) Time::SetScale(0);
  offer.SetOnWillCloseListener([frame = Ref(*this), isInRun] {
    if (isInRun) Time::SetScale(GameRoot::UDS().GetGameSpeed());
    AdManager& ads = AdManager::Instance();
    // When the offer is closed with the banner still available, the strip stays as it is.
    if (!ads.IsBannerAdsInit() || ads.IsBannerAdAvailable()) return;
    ads.HideBannerAd();
    // The frame may be gone by the time the popup closes, so the reference is tested first.
    if (frame) frame->onBannerRemoved.Emit();
  });
} catch (const std::exception& error) {
  Log::Error("Failed to show RemoveBannerAdPopup: {}", error.what());
}

}  // namespace velkaro

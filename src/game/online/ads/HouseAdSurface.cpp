/*
 * Registers itself as the ad service's surface while it lives, and draws the house ads that the
 * service asks for. Full-screen ads go to an AdScreen popup, while the banner is one node that is
 * built once, shown or hidden on request and refilled by a timer.
 */
#include "game/online/ads/HouseAdSurface.h"

#include "engine/ui/SafeArea.h"
#include "game/online/ads/AdScreen.h"
#include "game/online/ads/HouseAd.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"
#include "platform/Services.h"

namespace velkaro {
namespace {

constexpr float kBannerWidth = 540;
constexpr float kBannerRefreshSeconds = 30;

ui::Element Banner(const HouseAd& ad) {
  const ui::Element words = ui::Column({.gap = -4, .align = Align::Start},
                                       theme::Text(ad.Name(), theme::Style::Heading).FontSize(36).Tint(theme::kGold),
                                       theme::Text(ad.Slogan(), theme::Style::Small));
  const ui::Element face =
      ui::Gradient(ad.top, ad.bottom)
          .Fill(4)
          .Add(ui::Row({.gap = 16}, ui::Image(ad.Picture()).Size(84).Rotate(8), words))
          .Add(theme::Text(Term("Ad/Label"), theme::Style::Small).FontSize(22).Anchor(anchor::kTopRight).At(-8, -2));
  return ui::Solid(Color::Hex(0x000000))
      .Name("AdBanner")
      .Size(kBannerWidth, AdMediation::kBannerHeight)
      .Anchor(anchor::kBottom)
      .BlocksTaps()
      .Add(face);
}

}  // namespace

void HouseAdSurface::Awake() {
  Online().ads->SetSurface(this);
  // Real time keeps the banner changing while a run is stopped by a time scale of 0.
  Every(kBannerRefreshSeconds, [this] { RefreshBanner(); }, TimeBase::Real);
}

void HouseAdSurface::OnDestroy() { Online().ads->SetSurface(nullptr); }

void HouseAdSurface::ShowFullScreen(AdFormat format, std::function<void(bool)> onClosed) {
  PopupManager::Instance().Add<AdScreen>("PageAd", E_PopupType::DoNotClose).Play(format, std::move(onClosed));
}

void HouseAdSurface::SetBannerVisible(bool isVisible) {
  // Built at the first request to show it; a request to hide it before that does nothing.
  if (!banner && isVisible) {
    // One below the popups' canvas, so that they cover the banner.
    ui::Canvas(PopupManager::kCanvasOrder - 1)
        .Add(ui::Stack(Banner(NextAd())).Fill().Bind(banner).Do([](Node& area) {
          area.Add<SafeArea>().ConformY = true;
        }))
        .AddTo(node);
  }
  if (banner) banner->SetActive(isVisible);
}

// With three ads the turns run 0, 1, 2, 0.
const HouseAd& HouseAdSurface::NextAd() { return kHouseAds[shownCount++ % kHouseAds.size()]; }

void HouseAdSurface::RefreshBanner() {
  // A hidden banner takes no turn from the house ads.
  if (!banner || !banner->IsActive()) return;
  // Only the contents are replaced: the area itself carries the SafeArea and is what `banner`
  // refers to.
  banner->DestroyChildren();
  Banner(NextAd()).AddTo(*banner);
}

}  // namespace velkaro

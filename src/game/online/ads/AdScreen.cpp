/*
 * Plays a house ad as a full-screen countdown and tells the caller whether it was watched to the
 * end. BuildAdScreen adds the AdScreen component and binds its texts and bar to the layout, and
 * Play then drives them frame by frame. The answer goes out through the will-close listener, so
 * the close button and the end of the countdown report in the same way.
 */
#include "game/online/ads/AdScreen.h"

#include "engine/TimeHold.h"
#include "game/model/rules/Const.h"
#include "game/online/ads/HouseAd.h"
#include "game/online/ads/HouseAdSurface.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

using theme::Style;

constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;
constexpr float kLingerSeconds = 0.6f;
/// So that a frame spent in the background does not count as watching.
constexpr float kLongestFrame = 0.1f;

ui::Element Commercial(const HouseAd& ad) {
  const ui::Element stage =
      ui::Stack(theme::Rays(theme::kCream, 900).Anchor(anchor::kCenter),
                theme::Sway(theme::Pulse(ui::Image(ad.Picture()).Size(480), 0.04f), 5, 2.2f),
                theme::Bob(ui::Image("Online/Miner"), 14, 0.6f).Anchor(anchor::kBottomRight).At(90, -20).Rotate(-10));
  return ui::Column({.gap = 20}, stage, theme::Text(ad.Name(), Style::Huge).Tint(theme::kGold).Rotate(3),
                    theme::Text(ad.Slogan(), Style::Heading));
}

void BuildAdScreen(Node& root) {
  // Added before the layout is built, because the elements below bind to this component's fields.
  auto& screen = root.Add<AdScreen>();
  root.Add<TimeHold>();
  const HouseAd& ad = HouseAdSurface::Instance().NextAd();
  const ui::Element header =
      ui::Row({.gap = 16}, theme::Badge(Term("Ad/Label"), theme::Hue::Gold), ui::Spacer(),
              theme::Disc("", theme::Hue::Violet, 76).Bind(screen.countdownText), theme::CloseButton());
  const ui::Element footer = ui::Column({.gap = 12}, theme::Text(Style::Label).Bind(screen.statusText),
                                        theme::Bar().Width(560).Bind(screen.progress));
  theme::Overlay(
      root,
      theme::Backdrop(ad.top, ad.bottom)
          .Padding({28, 28, 28, 70})
          .Add(ui::Column({}, ui::Element(header).FillWidth(), ui::Spacer(), Commercial(ad), ui::Spacer(), footer)
                   .FillWidth()
                   .FillHeight()),
      {.motion = theme::OverlayOptions::Motion::Fade});
}

const Template kAdScreen{"PageAd", BuildAdScreen};

}  // namespace

Task<> AdScreen::Play(AdFormat format, std::function<void(bool)> onClosed) {
  const bool isRewarded = format == AdFormat::Rewarded;
  AddOrder(PopupManager::kTransitionOrder);
  // Reads isWatched when the screen closes, not now. Set before the countdown starts, it also
  // covers a player who closes early, for whom the caller gets false.
  SetOnWillCloseListener([this, onClosed] { onClosed(isWatched); });
  // A break comes in a run or at its end; after an event's run the player goes back to the event's page, and after
  // an adventure's to the ship, not to the dig.
  const char* back = Const::IsOneTimeEventMode() ? "Ad/Back_Soon_Event"
                     : Const::IsAdventureMode()  ? "Ad/Back_Soon_Adventure"
                                                 : "Ad/Back_Soon";
  statusText->SetText(Term(isRewarded ? "Ad/Reward_Pending" : back));

  const float length = isRewarded ? kRewardedSeconds : kInterstitialSeconds;
  // Counts real time, with at most 0.1 seconds taken off per frame: a frame of 10 seconds still
  // costs only 0.1.
  for (float left = length; left > 0; left -= std::min(Time::RealDelta(), kLongestFrame)) {
    // Rounded up, so the last second reads 1 and not 0. With 4.2 of 5 seconds left the text is "5"
    // and the bar stands at 0.16.
    countdownText->SetText(fmt::format("{:.0f}", std::ceil(left)));
    progress->SetValue(1 - left / length);
    co_await NextFrame();
  }

  // Goes before the pause below, so a player who closes the screen during it has still earned the
  // reward.
  isWatched = true;
  countdownText->SetText("0");
  // A screen that is already closing gets no message or sound, and an interstitial closes without
  // the pause.
  if (isRewarded && !IsClosing()) {
    statusText->SetText(Term("Ad/Reward_Earned"));
    PlaySfx("sfx_unlock");
    co_await RealDelay(kLingerSeconds);
  }
  OnClickClose();
}

}  // namespace velkaro

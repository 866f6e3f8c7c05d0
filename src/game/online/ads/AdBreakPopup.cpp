/*
 * Announces an ad break with a gift, then runs the interstitial and closes. `ShowAdBreak` creates
 * the popup and gives it the action; `Start` pays the gift and sets the timer that triggers the
 * action.
 */
#include "game/online/ads/AdBreakPopup.h"

#include "engine/TimeHold.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/AdBreakGift.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/IconItem.h"
#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

constexpr float kNoticeSeconds = 2;

void BuildAdBreakPopup(Node& root) {
  auto& popup = root.Add<AdBreakPopup>();
  root.Add<TimeHold>();
  theme::Dialog(root, Term("Popup/PopupAdBreak_Title"),
                ui::Column({.gap = 20}, theme::Sway(ui::Image("Online/Television"), 3),
                           theme::Text(Term("Popup/PopupAdBreak_Desc"), theme::Style::CardBody),
                           theme::ItemTile().Bind(popup.rewardItem).Do(theme::TapThrough)),
                {.width = 580, .closeButton = false, .hue = theme::Hue::Blue});
}

const Template kAdBreakPopup{"PopupAdBreak", BuildAdBreakPopup};

}  // namespace

void PopupManager::ShowAdBreak(Action showAction) {
  Attempt("Failed to show the ad break", [&] {
    auto& popup = Add<AdBreakPopup>("PopupAdBreak", E_PopupType::DoNotClose);
    // The action may refer to the popup because the popup itself holds it. The dialog has no close
    // button, so it is closed here, even when `showAction` is empty.
    popup.SetShowInterstitialAction([&popup, showAction = std::move(showAction)] {
      if (showAction) Attempt("Failed to show an interstitial", showAction);
      popup.HideAnimDone();
    });
  });
}

void AdBreakPopup::Start() {
  RootPopup::Start();
  // Counted in real time, so a stopped game clock cannot hold up the ad.
  After(kNoticeSeconds, [this] { ShowInterstitial(); }, TimeBase::Real);
  const auto [type, amount] = AdBreakGift();
  // Paid as the popup opens, so the gift does not depend on whether an ad is shown.
  GameRoot::UDS().AddItem(type, amount);
  rewardItem->SetItem(type, amount);
}

void AdBreakPopup::ShowInterstitial() {
  if (showInterstitialAction) showInterstitialAction();
}

}  // namespace velkaro

/*
 * Offers a jackpot for an ad and reports the answer as the popup closes. `Start` installs the
 * closing listener and keeps both buttons off for `kButtonDelay`. A rewarded ad sets `isWatchAd`
 * and closes the popup, and the listener hands that flag to the owner's action. Any other way of
 * closing reports false.
 */
#include "game/slots/popups/LuckySpinPopup.h"

#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/sound/SoundManager.h"
#include "game/slots/SlotParts.h"

namespace velkaro {
namespace {

constexpr const char* kFanfare = "sfx_lucky_spin_popup_show";
constexpr float kButtonDelay = 1.5f;

}  // namespace

void LuckySpinPopup::Start() {
  RootPopup::Start();
  SetOnWillCloseListener([this] {
    // The fanfare could outlast the popup, so it is cut off however the popup closes.
    SoundManager::Instance().StopSfx(kFanfare);
    if (onDissmissAction) onDissmissAction(isWatchAd);
  });
  // This is not awaited, so the fanfare plays at once and not after the delay.
  ActivateButton();
  SoundManager::Instance().PlaySfx(kFanfare);
  if (!GameRoot::UDS().IsSkipAds()) Const::SendLog("m_ads_jackpot", {}, true, false);
}

Task<> LuckySpinPopup::ActivateButton() {
  // Both references must be bound by now, since each is turned into a plain pointer.
  for (Button* button : {&*adButton, &*closeButton}) button->SetInteractable(false);
  co_await Delay(kButtonDelay);
  for (Button* button : {&*adButton, &*closeButton}) button->SetInteractable(true);
}

void LuckySpinPopup::OnClickReward() {
  const auto onResult = [this](bool rewarded) {
    // Without a reward the popup stays open, so the player can try again or close it.
    if (!rewarded) return;
    // This must come before `OnClickClose`, since the closing listener reads it.
    isWatchAd = true;
    OnClickClose();
  };
  GameRoot::Ads().ShowRewardAd(E_AdReward::SlotMachineJackpot, E_ResetType::Never, Bind(*this, onResult),
                               "lobby_jackpot");
}

namespace {

using theme::Style;

void BuildLuckySpinPopup(Node& root) {
  auto& popup = root.Add<LuckySpinPopup>();
  // The period also sets the entrance delay: 1.2 gives 0.3 s and 1.7 gives 0.425 s, so the two
  // clovers neither appear nor sway in step.
  const auto clover = [](Vec2 corner, float x, float period) {
    return theme::Sway(ui::Image("Slots/Clover"), 14, period).Anchor(corner).At(x, 0).Do(slots::PopIn(period / 4));
  };
  const ui::Element mascot = ui::Stack(
      theme::Rays(theme::kGold, 620).Anchor(anchor::kCenter), theme::Sway(ui::Image("Slots/Mascot"), 2.5f),
      clover(anchor::kTopLeft, -14, 1.2f), clover(anchor::kTopRight, 14, 1.7f),
      theme::Pulse(theme::Disc("x2", theme::Hue::Green, 112)).Anchor(anchor::kBottomRight).At(8, -20).Rotate(-10));
  const theme::PopupParts parts = theme::Dialog(
      root, Term("Slots/Lucky_Spin"),
      ui::Column({.gap = 20}, mascot, theme::Text(Term("Slots/Lucky_Spin_Title"), Style::Title).Tint(theme::kGold),
                 theme::Text(Term("Slots/Lucky_Spin_Note"), Style::Body),
                 theme::AdButton("Btn_LuckySpin", Term("Slots/Free_Spin"))
                     .Width(360)
                     .Bind(popup.adButton)
                     .OnTap(popup, &LuckySpinPopup::OnClickReward)),
      {.hue = theme::Hue::Green, .dark = true});
  // The dialog makes its own close button, so this can be bound only after `Dialog` returns.
  popup.closeButton = parts.closeButton->Get<Button>();
}

const Template kLuckySpinPopup{"PopupSpinJackpotAd", BuildLuckySpinPopup};

}  // namespace
}  // namespace velkaro

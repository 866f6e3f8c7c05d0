/*
 * Draws the button that opens PopupFreeCash and keeps its red dot in step with whether the daily
 * reward is available.
 */
#include "game/shop/FreeCashButton.h"

#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element FreeCashButton::Describe() {
  return ui::Widget<FreeCashButton>([](FreeCashButton& button) {
    return theme::Button("Btn_HUD_FreeCash", ui::Image("Online/Rocket").Size(78), theme::Hue::Green)
        .MinSize(0, 0)
        .Size(108, 108)
        .Add(theme::RedDot().Hidden().Bind(button.redDot))
        .OnTap(button, &FreeCashButton::OnClick);
  });
}

void FreeCashButton::Start() {
  Check();
  // Checking once a second lets the dot change while the screen stays open, and real time keeps it
  // going when game time is stopped. A hidden button skips the check.
  Every(
      1,
      [this] {
        if (node.IsActive()) Check();
      },
      TimeBase::Real);
}

void FreeCashButton::Check() { redDot->SetActive(Conditions::IsAvailableFreeCashDailyReward()); }

void FreeCashButton::OnClick() {
  Attempt("FreeCashButton::OnClick", [] { PopupManager::Instance().Add("PopupFreeCash"); });
}

}  // namespace velkaro

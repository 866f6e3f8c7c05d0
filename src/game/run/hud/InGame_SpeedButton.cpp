/*
 * Shows the player's stored speed setting and flips it on a tap. OnClick changes the setting first
 * and then calls UpdateUI, which reads it back, so the button keeps no copy of its own that could
 * drift from the stored one.
 */
#include "game/run/hud/InGame_SpeedButton.h"

#include "engine/render/Label.h"
#include "engine/ui/Image.h"
#include "game/model/GameRoot.h"
#include "game/online/cloud/HvRemoteProp.h"
#include "game/widgets/Theme.h"

namespace velkaro {

ui::Element InGame_SpeedButton::Describe(InGame_SpeedButton& button) {
  const ui::Element face = ui::Image("UI/Button_Violet")
                               .Padding({0, 4, 0, 12})
                               .Bind(button.buttonImage)
                               .Add(ui::Column({.gap = -8}, theme::Icon("Fast", 36),
                                               theme::Text(theme::Style::Small).Bind(button.speedText)))
                               .Add(theme::Pulse(ui::Image("UI/Frame").Tint(theme::kGold), 0.05f, 0.5f)
                                        .Fill(-7)
                                        .Bind(button.enableEffectObj));
  return theme::Tappable("Btn_Speed", face).Size(76).OnTap(button, &InGame_SpeedButton::OnClick);
}

void InGame_SpeedButton::OnClick() {
  GameRoot::UDS().ToggleGameSpeed();
  UpdateUI();
}

void InGame_SpeedButton::UpdateUI() {
  const bool isFast = GameRoot::UDS().IsGameSpeedUpEnable();
  // Grey needs both the setting off and IsTargetB to hold; a fast button is violet whatever the
  // remote answer is.
  const bool isGrey = !isFast && HvRemoteProp::IsTargetB("is_spd_btn_gray");
  speedText->SetText(isFast ? "x1.5" : "x1.0");
  enableEffectObj->SetActive(isFast);
  buttonImage->sprite = theme::HuedArt("Button", isGrey ? theme::Hue::Grey : theme::Hue::Violet);
}

}  // namespace velkaro

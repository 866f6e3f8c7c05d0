/*
 * A toggle that keeps its state in a device preference alone: a tap flips the stored number, and
 * the lit overlay is set from it then and whenever the button is enabled.
 */
#include "game/slots/SlotMachine_SpeedUpButton.h"

#include "game/widgets/Theme.h"
#include "platform/Platform.h"

namespace velkaro {
namespace {

constexpr const char* kSpeedPreference = "slotmachine_speed_enable";

}  // namespace

ui::Element SlotMachine_SpeedUpButton::Describe() {
  return ui::Widget<SlotMachine_SpeedUpButton>([](SlotMachine_SpeedUpButton& button) {
    const ui::Element lit = ui::Image("UI/Button_Green").Fill().Bind(button.activeEffectObj);
    const ui::Element face = ui::Image("UI/Button_Violet").Add(lit).Add(theme::Icon("Fast", 46).At(0, 4));
    return theme::Tappable("Btn_SlotSpeed", face).Size(72).OnTap(button, &SlotMachine_SpeedUpButton::OnClick);
  });
}

// Only a stored 1 counts as on, so the first tap on any other value writes 1.
bool SlotMachine_SpeedUpButton::IsOn() { return Prefs().GetInt(kSpeedPreference) == 1; }

void SlotMachine_SpeedUpButton::OnClick() {
  Prefs().SetInt(kSpeedPreference, IsOn() ? 0 : 1);
  activeEffectObj->SetActive(IsOn());
}

}  // namespace velkaro

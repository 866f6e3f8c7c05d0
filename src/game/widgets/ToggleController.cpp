/*
 * Slides a switch's handle from one end to the other and blends the track's colour and the icons
 * on the way. Start works out the two ends and shows the resting state. A tap sets `switching`;
 * Update then calls Toggle each frame, whose calls to Step advance the shared `t`. Once `t` passes
 * 1, StopSwitching flips isOn and tells the listener.
 */
#include "game/widgets/ToggleController.h"

#include "game/widgets/Theme.h"

namespace velkaro {
namespace {

void Fade(Node& icon, float alpha) {
  // A fully transparent icon is switched off altogether.
  icon.SetActive(alpha > 0);
  icon.tint.a = alpha;
}

void FadeIcons(const std::vector<Ref<Node>>& icons, float alpha) {
  for (const auto& icon : icons) Fade(*icon, alpha);
}

}  // namespace

void ToggleController::Awake() { toggleBtn->onTap.Add(*this, &ToggleController::Switching); }

void ToggleController::Start() {
  const float handleSize = handle->Size().x;
  // Positions count from the switch's middle. A switch 132 wide with a handle of 52 and an offset
  // of 2 gives (132 - 52) / 2 - 2 = 38 to either side.
  const float travel = (toggle->Size().x - handleSize) / 2 - handleOffset;
  onPosX = direction == dir::rightOn ? travel : -travel;
  offPosX = -onPosX;
  Show(isOn ? 1 : 0);
}

void ToggleController::Update() {
  if (switching) Toggle(isOn);
}

void ToggleController::Toggle(bool toggleStatus) {
  Time::NoteMotion();
  // toggleStatus is the state being left: at progress 0.25 the share of "on" is 0.75 when leaving
  // on, and 0.25 when leaving off.
  const auto onShare = [toggleStatus](float progress) { return toggleStatus ? 1 - progress : progress; };
  toggleBgImage->color = Lerp(offColorBg, onColorBg, onShare(Step()));
  for (const auto& icon : onIcon) Fade(*icon, onShare(Step()));
  for (const auto& icon : offIcon) Fade(*icon, 1 - onShare(Step()));
  // This must stay the last Step of the frame: if it takes `t` past 1, the clamped share puts the
  // handle exactly on its end before StopSwitching runs. With one icon a side there are four steps
  // a frame, so at speed 2 a slide takes about 1/8 s.
  handle->node.SetLocalPosition({Lerp(offPosX, onPosX, onShare(Step())), 0});
  StopSwitching();
}

float ToggleController::Step() {
  t += speed * Time::Delta();
  return Clamp01(t);
}

void ToggleController::StopSwitching() {
  if (t <= 1) return;
  switching = false;
  t = 0;
  // Flipped before the listener is called, which therefore gets the new state. A tap during the
  // slide only sets `switching` again and does not turn it back.
  isOn = !isOn;
  DoYourStaff();
}

void ToggleController::DoYourStaff() const {
  if (clickAction) clickAction(isOn);
}

void ToggleController::Show(float onShare) {
  toggleBgImage->color = Lerp(offColorBg, onColorBg, onShare);
  handle->node.SetLocalPosition({Lerp(offPosX, onPosX, onShare), 0});
  FadeIcons(onIcon, onShare);
  FadeIcons(offIcon, 1 - onShare);
}

ui::Element theme::Switch(std::string name) {
  return ui::Widget<ToggleController>([=](ToggleController& control) {
    control.onColorBg = kGreen;
    control.offColorBg = kPlum;
    control.handleOffset = 2;
    const Element track = ui::Image("UI/Switch_Track")
                              .Bind(control.toggleBgImage)
                              .Add(Text(Term("Common/Switch_On"), Style::Small).At(-24, 0).Bind(control.onIcon))
                              .Add(Text(Term("Common/Switch_Off"), Style::Small).At(23, 0).Bind(control.offIcon))
                              .Add(ui::Image("UI/Switch_Knob").Bind(control.handle));
    return Tappable(name, track).Size(132, 60).Bind(control.toggle).Bind(control.toggleBtn);
  });
}

}  // namespace velkaro

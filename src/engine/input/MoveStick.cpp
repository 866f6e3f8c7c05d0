/*
 * Turns a press and its drags into a steering vector, measured in canvas units from where the
 * press began, and falls back to the keys while no press is held.
 */
#include "engine/input/MoveStick.h"

#include "engine/render/Screen.h"

namespace velkaro {

Vec2 MoveStick::Value() const {
  if (!steerable) return {};
  return held ? stick : Input::Get().KeyAxis();
}

void MoveStick::SetSteerable(bool enable) {
  steerable = enable;
  if (!enable) Let();
}

Vec2 MoveStick::StickValue(Vec2 from, Vec2 point) const {
  const Vec2 offset = (point - from) / radius;
  const float length = offset.Length();
  // With a radius of 110, a drag of 5 reads zero, 55 gives length 0.5 and 220 is cut to 1.
  if (length <= deadZone) return {};
  return length > 1 ? offset / length : offset;
}

void MoveStick::Awake() {
  Input::Get().onDrag.Add(*this, &MoveStick::Drag);
  ShowStick(false);
}

void MoveStick::OnPress() {
  if (!steerable) return;
  held = true;
  origin = Screen::WindowToCanvas(Input::Get().Position());
  stick = {};
  ShowStick(true);
  if (base) base->SetPosition(origin);
  if (knob) knob->SetPosition(origin);
}

void MoveStick::Drag(Vec2 windowPoint) {
  // onDrag also reports drags that began outside this area, and those are ignored.
  if (!held) return;
  const Vec2 point = Screen::WindowToCanvas(windowPoint);
  stick = StickValue(origin, point);
  if (!knob) return;
  const Vec2 reach = point - origin;
  // The knob stops at the radius but keeps pointing towards the finger.
  knob->SetPosition(origin + (reach.Length() > radius ? reach.Normalized() * radius : reach));
}

void MoveStick::Let() {
  held = false;
  stick = {};
  ShowStick(false);
}

void MoveStick::ShowStick(bool show) {
  if (base) base->SetActive(show);
  if (knob) knob->SetActive(show);
}

}  // namespace velkaro

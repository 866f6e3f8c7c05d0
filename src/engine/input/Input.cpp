/*
 * Turns the queued events into signals, in the order they came, and keeps the pressed, position
 * and held state up to date on the way. State changes before its signal goes out, so a listener
 * that asks sees the new value.
 */
#include "engine/input/Input.h"

#include "engine/Time.h"

namespace velkaro {

void Input::Dispatch() {
  // A finger on the screen, even a still one, wants an answer at once.
  if (!queue.empty() || pressed) Time::NoteMotion();
  // The queue is emptied first, so an event queued by a listener waits for the next Dispatch.
  for (const Event& event : std::exchange(queue, {})) Attempt("Input", [&] { Tell(event); });
}

void Input::Tell(const Event& event) {
  switch (event.kind) {
    case Kind::Press:
      // A second press without a release cancels the first one before it is told.
      if (std::exchange(pressed, true)) onCancel.Emit();
      position = event.point;
      onPress.Emit(position);
      break;
    case Kind::Move:
      position = event.point;
      if (pressed) onDrag.Emit(position);
      break;
    case Kind::Release:
      position = event.point;
      // A release after a cancel still moves the position but emits nothing.
      if (std::exchange(pressed, false)) onRelease.Emit(position);
      break;
    case Kind::Cancel:
      if (std::exchange(pressed, false)) onCancel.Emit();
      break;
    case Kind::Wheel:
      onWheel.Emit(event.point, event.notches);
      break;
    case Kind::Back:
      onBack.Emit();
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
      held.at(static_cast<int>(event.key)) = event.kind == Kind::KeyDown;
      break;
    case Kind::Text:
      onText.Emit(event.text);
      break;
    case Kind::Compose:
      onCompose.Emit(event.text);
      break;
    case Kind::Erase:
      onErase.Emit();
      break;
  }
}

Vec2 Input::KeyAxis() const {
  const Vec2 axis{static_cast<float>(IsHeld(Key::Right) - IsHeld(Key::Left)),
                  static_cast<float>(IsHeld(Key::Up) - IsHeld(Key::Down))};
  // Right and up give (1, 1), scaled to about (0.71, 0.71); opposite keys cancel out to zero.
  return axis.Length() > 0 ? axis / axis.Length() : Vec2{};
}

void Input::FocusText(const void* field, Rect area) {
  textFocus = field;
  textArea = area;
}

void Input::BlurText(const void* field) {
  // A field that has already lost the focus to another must not end the other's input.
  if (textFocus == field) textFocus = nullptr;
}

}  // namespace velkaro

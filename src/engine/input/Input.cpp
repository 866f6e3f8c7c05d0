#include "engine/input/Input.h"

namespace velkaro {

void Input::Dispatch() {
  for (const Event& event : std::exchange(queue, {})) Attempt("Input", [&] { Tell(event); });
}

void Input::Tell(const Event& event) {
  switch (event.kind) {
    case Kind::Press:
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
  }
}

}  // namespace velkaro

#pragma once

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

/// Queues pointer events at points of the canvas. The next frame tells them.
namespace velkaro::Finger {

inline void Press(Vec2 point) { Input::Get().Press(Screen::CanvasToWindow(point)); }
inline void Move(Vec2 point) { Input::Get().Move(Screen::CanvasToWindow(point)); }
inline void Release(Vec2 point) { Input::Get().Release(Screen::CanvasToWindow(point)); }

inline void Tap(Vec2 point) {
  Press(point);
  Release(point);
}
inline void Tap(const Node& node) { Tap(CenterOf(node)); }

}  // namespace velkaro::Finger

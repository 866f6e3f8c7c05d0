/*
 * Pairs each press with one release through `down`, so `onUp` still comes when the button is
 * disabled or made uninteractable during the press.
 */
#include "engine/ui/Button.h"

#include "base/Log.h"

namespace velkaro {

void Button::SetInteractable(bool value) {
  if (std::exchange(interactable, value) != value) onInteractableChanged.Emit(value);
}

// Two attempts, so that a failing `onTap` listener does not keep `onClick` from being told.
void Button::Click() {
  Attempt(node.name, [&] { onTap.Emit(); });
  Attempt(node.name, [&] { onClick.Emit(); });
}

Rect Button::Area() const {
  const Rect area = PointerTarget::Area();
  // A button of 100 by 20 answers on 100 by 64.
  return area.Union(Rect::Around(area.Center(), Vec2::All(kSmallestTarget)));
}

void Button::OnPress() {
  down = interactable;
  if (down) onDown.Emit();
}

void Button::OnExit() {
  if (down) onExit.Emit();
}

void Button::OnRelease(bool isTap) {
  // Cleared first, so that an `onUp` listener which disables the button causes no second `onUp`.
  if (!std::exchange(down, false)) return;
  onUp.Emit();
  if (!isTap || !interactable) return;
  Log::Info("Tapped {}", node.name);
  Click();
}

}  // namespace velkaro

#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerTarget.h"

namespace velkaro {

/// Turns taps on its node's rectangle into signals; it has no look of its own. While it is not interactable it is
/// silent, and still keeps taps from what lies behind it. However small it is drawn, it is big enough for a finger.
class Button : public PointerTarget {
 public:
  static constexpr float kSmallestTarget = 64;

  /// What its template wired up. It is told first, and is not for clearing.
  Signal<> onTap;
  /// The listeners that come and go while the game runs.
  Signal<> onClick;

  Signal<> onDown;
  /// Follows every `onDown`, wherever and however the press ends.
  Signal<> onUp;
  /// The finger has slid off while down.
  Signal<> onExit;
  Signal<bool> onInteractableChanged;

  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);

  /// Tells the listeners as a tap does, interactable or not.
  void Click();

 private:
  Rect Area() const override;
  void OnPress() override;
  void OnExit() override;
  void OnRelease(bool isTap) override;
  void OnDisable() override { OnRelease(false); }

  bool interactable = true;
  bool down = false;
};

}  // namespace velkaro

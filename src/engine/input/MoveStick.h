#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerTarget.h"

namespace velkaro {

/// Steering on two axes, the phone's way and the desktop's: a stick that appears wherever a press on its area begins,
/// and the arrow keys with W, A, S, D. Its value is never longer than 1; while the stick is held it wins over the keys.
/// Lay it under the buttons, which take their presses first.
///   ui::Stack().Fill().With<MoveStick>().Add(base.Add(knob))
class MoveStick : public PointerTarget {
 public:
  /// How far the knob reaches from where the press began, in canvas units. A drag that long is full speed.
  float radius = 110;
  /// The share of the radius that still reads as no input, so that a resting thumb does not creep.
  float deadZone = 0.1f;
  /// Shown while the stick is held: the ring at the press, and the knob under the finger.
  Ref<Node> base;
  Ref<Node> knob;

  /// Zero while switched off.
  Vec2 Value() const;
  bool IsHeld() const { return held; }
  /// Off, it reads zero and lets go of a held stick.
  void SetSteerable(bool steerable);
  bool IsSteerable() const { return steerable; }

  /// The value of a drag from `origin` to `point`, in canvas units.
  Vec2 StickValue(Vec2 origin, Vec2 point) const;

 private:
  void Awake() override;
  void OnDisable() override { Let(); }
  void OnPress() override;
  /// A thumb that slides off the screen's edge keeps steering until it is lifted.
  void OnExit() override {}
  void OnRelease(bool /*isTap*/) override { Let(); }
  void Drag(Vec2 windowPoint);
  void Let();
  void ShowStick(bool show);

  Vec2 origin;
  Vec2 stick;
  bool held = false;
  bool steerable = true;
};

}  // namespace velkaro

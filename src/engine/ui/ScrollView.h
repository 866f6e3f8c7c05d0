#pragma once

#include "engine/scene/Signal.h"
#include "engine/ui/PointerTarget.h"

namespace velkaro {

/// Moves a content that is bigger than its own rectangle, by drag, inertia and wheel, and springs back from beyond its
/// ends. It runs on real time. A press on anything inside becomes a drag once the finger has travelled a little.
class ScrollView : public PointerTarget {
 public:
  enum class Direction { Vertical, Horizontal };

  explicit ScrollView(Direction direction = Direction::Vertical) : direction(direction) {}

  const Direction direction;
  Ref<RectTransform> content;
  /// With the normalised position, after every movement.
  Signal<float> onValueChanged;

  /// How far the content has moved from its top or left end.
  float Offset() const;
  float MaxOffset() const;
  /// Stops any coasting. An offset beyond the ends is not refused, but springs back.
  void SetOffset(float offset);

  /// Measured like an anchor: 1 at the top and 0 at the bottom, or 0 at the left and 1 at the right.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Brings a node of the content as near to the middle of the view as the ends allow.
  void ScrollTo(Node& item);

  /// While it is disabled, or its content fits, it leaves presses alone.
  bool CanScroll() const { return IsLive() && MaxOffset() > 0; }

 private:
  friend class Interface;

  void OnPress() override { velocity = 0; }
  void OnDisable() override;
  void Update() override;

  /// The offset that a movement on the canvas makes.
  float OffsetFor(Vec2 movement) const { return direction == Direction::Vertical ? movement.y : -movement.x; }
  float Overshoot() const;
  void BeginDrag();
  void Drag(Vec2 movement);
  void EndDrag() { dragging = false; }
  void Wheel(float notches);
  void Coast(float seconds);
  void MoveTo(float offset);

  float velocity = 0;
  float draggedThisFrame = 0;
  bool dragging = false;
};

}  // namespace velkaro

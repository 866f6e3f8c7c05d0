/*
 * Keeps the scroll offset nowhere but in the content's local position: `Offset` reads it back, and
 * changes go through `MoveTo`, which also tells the listeners. A drag adds up its steps, `Update`
 * turns them into a velocity once a frame, and after the release `Coast` spends that velocity and
 * pulls the content back from beyond its ends.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Time.h"

namespace velkaro {
namespace {

constexpr float kWheelStep = 110;
/// The share of the finger's movement that the content follows beyond its ends.
constexpr float kOverdrag = 0.35f;
/// Rates of exponential decay, a second.
constexpr float kFriction = 2.6f;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;
constexpr float kRestingSpeed = 8;
constexpr float kRestingOvershoot = 0.5f;

}  // namespace

float ScrollView::Offset() const { return OffsetFor(content->node.LocalPosition()); }

float ScrollView::MaxOffset() const {
  const Vec2 excess = content->Size() - node.GetRect()->Size();
  return std::max(direction == Direction::Vertical ? excess.y : excess.x, 0.0f);
}

void ScrollView::SetOffset(float offset) {
  // `MaxOffset` depends on laid-out sizes, and `MoveTo` emits a position measured against it.
  LayOutNow(node);
  velocity = 0;
  MoveTo(offset);
}

float ScrollView::NormalizedPosition() const {
  const float share = InverseLerp(0, MaxOffset(), Offset());
  return direction == Direction::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
  LayOutNow(node);
  velocity = 0;
  MoveTo(MaxOffset() * Clamp01(direction == Direction::Vertical ? 1 - position : position));
}

void ScrollView::ScrollTo(Node& item) {
  LayOutNow(item);
  // Through local transforms, which hold while a popup is still scaled to nothing.
  Vec2 place = item.GetRect() ? item.GetRect()->LocalRect().Center() : Vec2{};
  for (const Node* step = &item; step && step != &node; step = step->Parent()) place = step->Local().Point(place);
  velocity = 0;
  // In a vertical view, an item 200 below the middle gives a difference of +200, so the offset
  // grows by 200 unless an end stops it.
  MoveTo(std::clamp(Offset() + OffsetFor(Area().Center() - place), 0.0f, MaxOffset()));
}

float ScrollView::Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }

void ScrollView::OnDisable() {
  dragging = false;
  velocity = 0;
}

void ScrollView::BeginDrag() {
  dragging = true;
  velocity = draggedThisFrame = 0;
}

void ScrollView::Drag(Vec2 movement) {
  const float step = OffsetFor(movement) * (Overshoot() == 0 ? 1 : kOverdrag);
  draggedThisFrame += step;
  MoveTo(Offset() + step);
}

void ScrollView::Wheel(float notches) {
  velocity = 0;
  MoveTo(std::clamp(Offset() - notches * kWheelStep, 0.0f, MaxOffset()));
}

void ScrollView::Update() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  if (dragging) {
    // At 1/60 s the old velocity keeps a weight of exp(-25/60), about 0.66, so a finger held still
    // before its release soon loses its speed.
    velocity = Lerp(std::exchange(draggedThisFrame, 0) / seconds, velocity, std::exp(-kVelocityMemory * seconds));
  } else {
    Coast(seconds);
  }
}

void ScrollView::Coast(float seconds) {
  const float overshoot = Overshoot();
  velocity *= std::exp(-(overshoot == 0 ? kFriction : 2 * kSpring) * seconds);
  if (std::abs(velocity) < kRestingSpeed) velocity = 0;

  // The exponential pull only ever nears the end, so the last half unit is closed in one step.
  if (overshoot != 0 && std::abs(overshoot) < kRestingOvershoot && velocity == 0) {
    MoveTo(std::clamp(Offset(), 0.0f, MaxOffset()));
  } else {
    MoveTo(Offset() + velocity * seconds - overshoot * (1 - std::exp(-kSpring * seconds)));
  }
}

void ScrollView::MoveTo(float offset) {
  // `Coast` comes here even at rest, and must not signal a movement then.
  if (offset == Offset()) return;
  Time::NoteMotion();
  if (direction == Direction::Vertical) {
    content->node.SetLocalY(offset);
  } else {
    content->node.SetLocalX(-offset);
  }
  onValueChanged.Emit(NormalizedPosition());
}

}  // namespace velkaro

/*
 * Builds ready-made tweens for nodes, graphics and plain fields. Every factory but `Sequence` ends
 * in `Property`, which packs a getter, a setter, an end value and a length into a `TweenState` and
 * hands it to `TweenPlayer`. The start value is not read here but by `TweenState::Capture`, at the
 * first seek past the delay, so a tween can still be changed after it is made, as `Swinging` and
 * `RotateBy` do.
 */
#include "engine/render/Graphic.h"
#include "engine/tween/TweenPlayer.h"

namespace velkaro::tween {
namespace {

// A new kind of value needs a branch of its own here.
template <class T>
T As(TweenValue value) {
  if constexpr (std::same_as<T, float>) return value.AsFloat();
  if constexpr (std::same_as<T, Vec2>) return value.AsVec2();
  if constexpr (std::same_as<T, Color>) return value.channels;
}

// A tween touches its target only while that lives, so these lambdas may hold plain references.
template <class T>
Tween OfNode(Node& node, auto get, auto set, T end, float seconds) {
  // `std::invoke` takes member function pointers, as from `Move`, and lambdas, as from
  // `LocalMoveX`, alike.
  return Property(
      node, [&node, get] { return std::invoke(get, node); },
      [&node, set](TweenValue value) { std::invoke(set, node, As<T>(value)); }, end, seconds);
}

// Only the target's life is watched, so the field must belong to it or live at least as long.
template <class T>
Tween OfField(Object& target, T& field, T end, float seconds) {
  return Property(
      target, [&field] { return field; }, [&field](TweenValue value) { field = As<T>(value); }, end, seconds);
}

// Makes the end value an offset and swings around the start. The factor (1 - t) brings the curve
// to 0 at t = 1, so the target ends where it began. With 0.5 seconds and a vibrato of 10 there are
// 5 half turns: the curve gives 0.9 at t = 0.1 and -0.7 at t = 0.3. With 0 half turns it would
// stand still, hence the lower limit.
Tween Swinging(const Tween& tween, float seconds, float vibrato) {
  const float halfTurns = std::max(std::round(seconds * vibrato), 1.0f);
  return tween.Relative().Eased([halfTurns](float t) { return std::sin(t * halfTurns * kPi) * (1 - t); });
}

void SetScale(Node& node, Vec2 scale) { node.SetScale(scale); }

}  // namespace

Tween Sequence(Object& owner) {
  auto state = std::make_shared<TweenState>();
  state->target = owner;
  // The ease of a sequence bends the time of its steps: under the default OutQuad, one of 2
  // seconds would show its 1.5 second mark after 1 second.
  state->ease = Ease::Linear;
  return TweenPlayer::Get().Play(std::move(state));
}

Tween Property(Object& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
               float seconds) {
  auto state = std::make_shared<TweenState>();
  state->target = target;
  state->get = std::move(get);
  state->set = std::move(set);
  state->to = end.channels;
  state->isNumber = end.isNumber;
  // A negative length becomes 0, which `Seek` counts as one whole cycle.
  state->duration = std::max(seconds, 0.0f);
  return TweenPlayer::Get().Play(std::move(state));
}

// Starts from the given number; `target` only bounds how long `apply` may be called.
Tween Value(Object& target, float start, float end, float seconds, std::function<void(float)> apply) {
  return Property(
      target, [start] { return start; }, [apply = std::move(apply)](TweenValue value) { apply(value.AsFloat()); }, end,
      seconds);
}

Tween Field(Object& target, float& field, float end, float seconds) { return OfField(target, field, end, seconds); }
Tween Field(Object& target, Vec2& field, Vec2 end, float seconds) { return OfField(target, field, end, seconds); }

Tween Move(Node& node, Vec2 end, float seconds) {
  return OfNode(node, &Node::Position, &Node::SetPosition, end, seconds);
}

Tween MoveX(Node& node, float end, float seconds) { return OfNode(node, &Node::X, &Node::SetX, end, seconds); }
Tween MoveY(Node& node, float end, float seconds) { return OfNode(node, &Node::Y, &Node::SetY, end, seconds); }

Tween LocalMove(Node& node, Vec2 end, float seconds) {
  return OfNode(node, &Node::LocalPosition, &Node::SetLocalPosition, end, seconds);
}

Tween LocalMoveX(Node& node, float end, float seconds) {
  return OfNode(node, [](const Node& each) { return each.LocalPosition().x; }, &Node::SetLocalX, end, seconds);
}

Tween LocalMoveY(Node& node, float end, float seconds) {
  return OfNode(node, [](const Node& each) { return each.LocalPosition().y; }, &Node::SetLocalY, end, seconds);
}

Tween Scale(Node& node, Vec2 end, float seconds) { return OfNode(node, &Node::Scale, SetScale, end, seconds); }
Tween Scale(Node& node, float end, float seconds) { return Scale(node, Vec2::All(end), seconds); }

// Reads the other axis afresh at each write, so `ScaleX` and `ScaleY` can run together on one
// node.
Tween ScaleX(Node& node, float end, float seconds) {
  return OfNode(
      node, [](const Node& each) { return each.Scale().x; },
      [](Node& each, float x) { each.SetScale({x, each.Scale().y}); }, end, seconds);
}

Tween ScaleY(Node& node, float end, float seconds) {
  return OfNode(
      node, [](const Node& each) { return each.Scale().y; },
      [](Node& each, float y) { each.SetScale({each.Scale().x, y}); }, end, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
  // Shifts the start and not the end, to turn the short way: from 350 to 10 degrees it starts at
  // -10 and turns by 20, not 340.
  const auto nearestEquivalent = [degrees](const Node& each) {
    return degrees + DeltaAngle(degrees, each.LocalRotation());
  };
  return OfNode(node, nearestEquivalent, &Node::SetLocalRotation, degrees, seconds);
}

// Starts from the plain rotation, so 720 degrees means two whole turns.
Tween RotateBy(Node& node, float degrees, float seconds) {
  return OfNode(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds).Relative();
}

Tween Tint(Node& node, Color end, float seconds) { return OfField(node, node.tint, end, seconds); }
Tween Fade(Node& node, float alpha, float seconds) { return OfField(node, node.tint.a, alpha, seconds); }
// The target is the graphic, so `KillAll` on its node does not find these two.
Tween Tint(Graphic& graphic, Color end, float seconds) { return OfField(graphic, graphic.color, end, seconds); }
Tween Fade(Graphic& graphic, float alpha, float seconds) { return OfField(graphic, graphic.color.a, alpha, seconds); }

Tween Shake(Node& node, Vec2 strength, float seconds, float vibrato) {
  return Swinging(LocalMove(node, strength, seconds), seconds, vibrato);
}

Tween PunchScale(Node& node, float strength, float seconds, float vibrato) {
  return Swinging(Scale(node, strength, seconds), seconds, vibrato);
}

Tween PunchRotation(Node& node, float degrees, float seconds, float vibrato) {
  return Swinging(RotateBy(node, degrees, seconds), seconds, vibrato);
}

// Passes over tweens nested in a sequence; the sequence itself is found under its own target.
void KillAll(const Object& target) {
  for (const Tween& each : TweenPlayer::Get().TweensOf(target)) each.Kill();
}

// `TweensOf` returns a list of its own, so a callback that starts a tween does not disturb the
// loop, and the new tween is not completed.
void CompleteAll(const Object& target) {
  for (const Tween& each : TweenPlayer::Get().TweensOf(target)) each.Complete();
}

}  // namespace velkaro::tween

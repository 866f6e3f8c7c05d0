/*
 * Chains a list of steps into one tween sequence on the component's node. BuildSequence gets each
 * step's tween from MotionOf and adds its delay, easing and callback. Awake records the colour and
 * scale that OnDisable puts back after rewinding. Play and GetSequence end the held sequence
 * before they store a new one in `seq`.
 */
#include "game/widgets/TweenScriptComponent.h"

#include "engine/render/Graphic.h"

namespace velkaro {

void TweenScriptComponent::Awake() {
  if (const Graphic* graphic = OwnGraphic()) originColor = graphic->color;
  originScale = node.Scale();
}

void TweenScriptComponent::OnEnable() {
  if (AutoPlay || OnEnablePlay) Play();
}

void TweenScriptComponent::OnDisable() {
  Pause();
  if (Graphic* graphic = OwnGraphic()) graphic->color = originColor;
  node.SetScale(originScale);
}

void TweenScriptComponent::Play() {
  // Rewinding first lets the new sequence start from the old one's beginning, not from halfway
  // through a motion.
  Pause();
  seq = BuildSequence();
}

void TweenScriptComponent::PlayWithCallback(Action cb) {
  Play();
  seq.Call(std::move(cb));
}

void TweenScriptComponent::Pause() {
  // `seq` is emptied first, so the component already holds no sequence while the old one rewinds
  // and ends.
  const Tween ending = std::exchange(seq, {});
  if (ending.IsActive()) ending.Rewind();
  ending.Kill();
}

void TweenScriptComponent::Reset() {
  if (seq.IsActive()) return OnDisable();
  Play();
  // This is the tween's own pause, which keeps the sequence; the component's Pause would drop it.
  seq.Pause();
}

void TweenScriptComponent::ReverseInit() {
  // Leaves the node at the sequence's start with no sequence held.
  Play();
  Pause();
}

Tween TweenScriptComponent::GetSequence() {
  seq.Kill();
  seq = BuildSequence();
  return seq;
}

void TweenScriptComponent::AddCallback(Action action) {
  if (seq.IsActive()) {
    seq.Call(std::move(action));
  } else {
    // Needs at least one step: with an empty list the index wraps round and at() throws.
    Tweens.at(Tweens.size() - 1).Callback.Add(std::move(action));
  }
}

Graphic* TweenScriptComponent::OwnGraphic() const {
  const auto found = std::ranges::find(node.Graphics(), Graphic::Role::Drawing, &Graphic::role);
  return found == node.Graphics().end() ? nullptr : *found;
}

Tween TweenScriptComponent::BuildSequence() {
  const Tween sequence = tween::Sequence(*this).Unscaled(IgnoreTimeScale);
  for (size_t i = 0; i < Tweens.size(); ++i) {
    const TweenInfo& step = Tweens[i];
    // Captures the index and looks the step up when it fires, so callbacks added after the
    // sequence was built are heard too, and a regrown list does no harm.
    const Action callback = [this, i] { Tweens.at(i).Callback.Emit(); };
    if (step.TweenType == Type::DelayCallback) {
      // With a delay of 0.5 and a duration of 1, the callback comes at 0.5 and the next step
      // starts at 1.5.
      sequence.Wait(step.Delay).Call(callback).Wait(step.Duration);
    } else if (const Tween motion = MotionOf(step); motion.IsActive()) {
      sequence.Wait(step.Delay)
          .Then(step.customCurve ? motion.Eased(step.customCurve) : motion.Eased(step.EaseType))
          .Call(callback);
    }
  }
  // An empty list is not looped, whatever LoopType says, as it has no length to repeat.
  if (Tweens.empty() || LoopType == Loop::Once) return sequence;
  return sequence.Loops(kForever, LoopType == Loop::Yoyo ? LoopMode::Yoyo : LoopMode::Restart);
}

/// Empty for a fade of a node that has nothing to show.
Tween TweenScriptComponent::MotionOf(const TweenInfo& step) {
  switch (step.TweenType) {
    case Type::Position:
      return tween::Move(node, step.To, step.Duration);
    case Type::MoveX:
      return tween::MoveX(node, step.Value, step.Duration);
    case Type::MoveY:
      return tween::MoveY(node, step.Value, step.Duration);
    case Type::LocalPosition:
      return tween::LocalMove(node, step.To, step.Duration);
    case Type::LocalMoveX:
      return tween::LocalMoveX(node, step.Value, step.Duration);
    case Type::LocalMoveY:
      return tween::LocalMoveY(node, step.Value, step.Duration);
    case Type::Scale:
      return tween::Scale(node, step.To, step.Duration);
    case Type::ScaleX:
      return tween::ScaleX(node, step.Value, step.Duration);
    case Type::ScaleY:
      return tween::ScaleY(node, step.Value, step.Duration);
    case Type::Rotation:
      // Turns a world angle into a local one by taking off the parents' share. For a target of 90
      // with the node at 50 in the world and 20 locally, the result is 60. It is worked out when
      // the sequence is built, so later turns of a parent are not followed.
      return tween::Rotate(node, step.Value - node.Rotation() + node.LocalRotation(), step.Duration);
    case Type::LocalRotation:
      return tween::Rotate(node, step.Value, step.Duration);
    case Type::Alpha:
      if (Graphic* graphic = OwnGraphic()) return tween::Fade(*graphic, step.Value, step.Duration);
      return node.Children().empty() ? Tween() : tween::Fade(node, step.Value, step.Duration);
    case Type::DelayCallback:
      break;
  }
  return {};
}

}  // namespace velkaro

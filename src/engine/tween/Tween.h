#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace velkaro {

class Graphic;
struct TweenState;

enum class LoopMode { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// What a tween can blend: a number, a vector or a colour.
struct TweenValue {
  TweenValue(float number = 0) : channels{number, number, 0, 0}, isNumber(true) {}
  TweenValue(Vec2 vector) : channels{vector.x, vector.y, 0, 0} {}
  TweenValue(Color color) : channels(color) {}

  float AsFloat() const { return channels.r; }
  Vec2 AsVec2() const { return {channels.r, channels.g}; }

  Color channels;
  /// A number fills both of a vector's channels, so that it can stand for a uniform scale.
  bool isNumber = false;
};

/// A handle to a value changing over time, or to a sequence of such changes. Made by the functions of `tween`.
///
///   tween::Scale(node, 1.2f, 0.1f).Loops(2, LoopMode::Yoyo);
///   co_await tween::Sequence(*this).Then(tween::MoveY(node, 3, 0.5f)).With(tween::Fade(node, 0, 0.5f)).Wait(1);
///
/// It plays without being kept, starts from the value that it finds when its turn comes, and eases with `OutQuad`
/// unless told otherwise. Deactivating its target does not stop it; destroying the target drops it, callbacks and all.
/// Awaiting it resumes when it has completed or been killed. Every call on an empty handle does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  // --- Settings, given before it starts or joins a sequence ---

  Tween Eased(Ease ease, float overshoot = kDefaultOvershoot) const;
  Tween Eased(std::function<float(float)> curve) const;
  Tween Delayed(float seconds) const;
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  /// Jumps to `start` at once, and plays from there.
  Tween From(TweenValue start) const;
  /// The end value is an offset from the start.
  Tween Relative() const;
  /// The duration that was given is a speed, in units a second. Comes after `From` and `Relative`.
  Tween SpeedBased() const;
  Tween Unscaled(bool unscaled = true) const;
  Tween InFixedStep() const;
  /// Callbacks are as safe as the target; use `Bind` for one that touches anything else.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  // --- Steps, for a sequence only. A step follows the sequence's clock. ---

  /// Plays `step` after everything so far.
  Tween Then(const Tween& step) const;
  /// Plays `step` alongside the previous step.
  Tween With(const Tween& step) const;
  Tween At(float seconds, const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(Action action) const;

  // --- Control ---

  /// Neither completed nor killed; it may be paused.
  bool IsActive() const;
  bool IsPlaying() const;
  /// Of one loop.
  float Duration() const;
  float Elapsed() const;

  void Pause() const;
  void Resume() const;
  /// Returns to the start value and pauses.
  void Rewind() const;
  /// Plays again from the start value, even after it has ended.
  void Restart() const;
  /// Sets off anew from the current value towards `end`, at the same duration or speed.
  void Retarget(TweenValue end) const;
  /// Stops where it is.
  void Kill() const;
  /// Jumps to the end and runs the callbacks on the way. An endless tween is killed.
  void Complete() const;

  velkaro::Wait operator co_await() const;

 private:
  std::shared_ptr<TweenState> state;
};

namespace tween {

/// Steps are added with `Then`, `With`, `Wait` and `Call`. It lives no longer than `owner`.
Tween Sequence(Object& owner);

/// Any property of `target`.
Tween Property(Object& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set, TweenValue end,
               float seconds);
/// Hands `apply` a number going from `start` to `end`.
Tween Value(Object& target, float start, float end, float seconds, std::function<void(float)> apply);
/// A field of `target`.
Tween Field(Object& target, float& field, float end, float seconds);
Tween Field(Object& target, Vec2& field, Vec2 end, float seconds);

Tween Move(Node& node, Vec2 end, float seconds);
Tween MoveX(Node& node, float end, float seconds);
Tween MoveY(Node& node, float end, float seconds);
/// For an interface node, the local position is its offset from where layout puts it.
Tween LocalMove(Node& node, Vec2 end, float seconds);
Tween LocalMoveX(Node& node, float end, float seconds);
Tween LocalMoveY(Node& node, float end, float seconds);

Tween Scale(Node& node, Vec2 end, float seconds);
Tween Scale(Node& node, float end, float seconds);
Tween ScaleX(Node& node, float end, float seconds);
Tween ScaleY(Node& node, float end, float seconds);

/// To a local angle, the short way round.
Tween Rotate(Node& node, float degrees, float seconds);
/// By any angle, whole turns included.
Tween RotateBy(Node& node, float degrees, float seconds);

/// A node's tint or opacity, which covers everything below it.
Tween Tint(Node& node, Color end, float seconds);
Tween Fade(Node& node, float alpha, float seconds);
/// One graphic's own colour or opacity.
Tween Tint(Graphic& graphic, Color end, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);

/// Swings around the current value, `vibrato` times a second, fading out and ending where it began.
Tween Shake(Node& node, Vec2 strength, float seconds, float vibrato = 20);
Tween PunchScale(Node& node, float strength, float seconds, float vibrato = 10);
Tween PunchRotation(Node& node, float degrees, float seconds, float vibrato = 10);

/// Ends every tween whose target is this very object. Steps of a sequence belong to the sequence's owner.
void KillAll(const Object& target);
void CompleteAll(const Object& target);

}  // namespace tween
}  // namespace velkaro

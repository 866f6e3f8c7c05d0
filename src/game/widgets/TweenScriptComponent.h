#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Signal.h"
#include "engine/tween/Tween.h"

namespace velkaro {

/// Plays a list of steps on its own node as one sequence, each time the node is activated. Deactivation takes the node
/// back to where the sequence began, and to the colour and scale that it was made with.
class TweenScriptComponent : public Component {
 public:
  enum class Type {
    Position,
    LocalPosition,
    Alpha,
    MoveY,
    MoveX,
    DelayCallback,
    LocalMoveY,
    LocalMoveX,
    Scale,
    ScaleY,
    ScaleX,
    Rotation,
    LocalRotation,
  };
  enum class Loop { Once, Restart, Yoyo };

  struct TweenInfo {
    Type TweenType = Type::Position;
    /// The end of a step that changes one number, angles included; `To` is that of the others.
    float Value = 0;
    Vec2 To;
    float Duration = 0;
    float Delay = 0;
    Ease EaseType = Ease::OutQuad;
    /// If set, it takes the place of the ease.
    std::function<float(float)> customCurve;
    /// At the step's end; for `DelayCallback`, between its delay and its duration.
    Signal<> Callback;
  };

  explicit TweenScriptComponent(std::vector<TweenInfo> steps = {}, Loop loop = Loop::Once)
      : Tweens(std::move(steps)), LoopType(loop) {}

  std::vector<TweenInfo> Tweens;
  Loop LoopType;
  /// Either makes it play when activated.
  bool AutoPlay = true;
  bool OnEnablePlay = false;
  bool IgnoreTimeScale = false;

  void Play();
  void PlayWithCallback(Action cb);
  /// Rewinds the sequence and ends it.
  void Pause();
  /// With a sequence, as deactivation. Without, makes one that stands paused at its start.
  void Reset();
  void ReverseInit();
  /// Ends the sequence where it is, and hands a new one over to the caller.
  Tween GetSequence();
  /// At the end of the running sequence, or else of the last step whenever it is played.
  void AddCallback(Action action);
  Vec2 LastValue() const { return Tweens.at(Tweens.size() - 1).To; }
  bool isPlaying() const { return seq.IsPlaying(); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Graphic* OwnGraphic() const;
  Tween BuildSequence();
  Tween MotionOf(const TweenInfo& step);

  Tween seq;
  Color originColor;
  Vec2 originScale;
};

}  // namespace velkaro

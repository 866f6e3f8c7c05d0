#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace velkaro {

/// What a `Tween` handle points at. It can be put at any moment of its timeline, which is all that a sequence needs in
/// order to play, ease, loop and reverse its steps.
struct TweenState {
  struct Step {
    float start;
    std::shared_ptr<TweenState> tween;
    Action call;
    bool touched = false;
    bool passed = false;
  };

  /// With its delay and all its loops.
  float TotalDuration() const;
  /// Shows the state at `time` since it was started, firing what lies on the way forward.
  void Seek(float time);
  /// Goes back to the very beginning, firing nothing.
  void Reset();
  /// Fixes the start and end values, if that has not happened yet.
  void Capture();
  float Distance();
  void AddStep(Step step);

  Ref<Object> target;
  std::function<TweenValue()> get;
  std::function<void(TweenValue)> set;
  std::optional<Color> from;
  Color to;
  std::vector<Step> steps;
  float lastStepStart = 0;

  float duration = 0;
  float delay = 0;
  float speed = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::function<float(float)> curve;
  Action onUpdate;
  Action onComplete;
  TimeBase base = TimeBase::Game;
  bool fixedStep = false;
  bool relative = false;
  bool isNumber = false;

  float elapsed = 0;
  int loop = 0;
  bool active = true;
  bool paused = false;
  bool listed = false;
  bool nested = false;

 private:
  /// These two return false when a callback has killed, paused, restarted or completed the tween.
  bool Show(float progress);
  bool ShowSteps(float time);
  void UnwindSteps(float time);

  /// Counts the seeks and resets, so that one in progress can tell when a callback has made another.
  uint32_t take = 0;
};

}  // namespace velkaro

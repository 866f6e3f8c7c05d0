#pragma once

#include <cstdint>

#include "engine/Current.h"

namespace velkaro {

/// Game time follows the time scale and stands still at 0. Real time does not.
enum class TimeBase { Game, Real };

/// The frame clock, in seconds. It moves only when the engine ticks, so it is as virtual as the caller of `Tick`.
class Time : public Current<Time> {
 public:
  static constexpr float kFixedStep = 0.02f;

  /// The length of this frame; inside a fixed step, game time gives the length of the step.
  static float Delta(TimeBase base = TimeBase::Game) {
    const Time& time = Get();
    if (base == TimeBase::Real) return time.realDelta;
    return time.inFixedStep ? kFixedStep : time.delta;
  }
  static float RealDelta() { return Get().realDelta; }

  /// Time since the engine started.
  static double Now(TimeBase base = TimeBase::Game) { return base == TimeBase::Real ? Get().realNow : Get().now; }
  static double RealNow() { return Get().realNow; }

  static float Scale() { return Get().scale; }
  static void SetScale(float scale) { Get().scale = scale; }

  static int64_t Frame() { return Get().frame; }
  static int64_t FixedSteps() { return Get().fixedSteps; }
  static bool InFixedStep() { return Get().inFixedStep; }

  /// How far the frame is between the last fixed step and the next, from 0 to 1.
  static float StepFraction();

  /// The rate at which the window's loop should tick.
  static int TargetFrameRate() { return Get().targetFrameRate; }
  static void SetTargetFrameRate(int rate) { Get().targetFrameRate = rate; }

  /// The rate for a screen on which nothing moves that the player follows, only idle flourishes that loop. A scene
  /// that has such moments sets it; each new scene begins without one, at the target rate.
  static void SetIdleFrameRate(int rate) { Get().idleFrameRate = rate; }
  /// Something that the player follows has moved or is moving: a tween or a clip that comes to an end, a scroll, a
  /// burst of particles, the player's own input.
  static void NoteMotion() { Get().movedAt = Get().realNow; }
  /// The target rate while anything moves that the player follows, and for a moment after; the idle rate otherwise.
  static int PacedFrameRate();

 private:
  friend class Engine;
  friend class TimeHold;

  void BeginFrame(float seconds);
  /// Ends the running fixed step, and begins the next if one is due.
  bool NextFixedStep();

  double now = 0;
  double realNow = 0;
  double unstepped = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  int64_t fixedSteps = 0;
  int targetFrameRate = 60;
  int idleFrameRate = 0;
  double movedAt = 0;
  int holds = 0;
  bool inFixedStep = false;
};

}  // namespace velkaro

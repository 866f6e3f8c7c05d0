/*
 * Puts a tween at any moment of its timeline. `Seek` turns the time into a loop and a progress,
 * and `Show` eases that into a value for `set` or, for a sequence, into the time to which
 * `ShowSteps` brings the steps. Callbacks may seek or reset the same tween meanwhile, so a seek in
 * progress compares `take` and gives up once it has changed.
 */
#include "engine/tween/TweenState.h"

#include <limits>
#include <ranges>

namespace velkaro {

float TweenState::TotalDuration() const {
  return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

// The values are fixed once: from 10 with a relative 5, `to` becomes 15 and stays so through loops
// and resets.
void TweenState::Capture() {
  if (!get) return;
  if (!from) from = get().channels;
  if (std::exchange(relative, false)) to = *from + to;
}

float TweenState::Distance() {
  const Color way = relative ? to : to - from.value_or(get().channels);
  return isNumber ? std::abs(way.r) : Vec2{way.r, way.g}.Length();
}

void TweenState::AddStep(Step step) {
  lastStepStart = step.start;
  duration = std::max(duration, step.start + (step.tween ? step.tween->TotalDuration() : 0));
  steps.push_back(std::move(step));
}

void TweenState::Reset() {
  ++take;
  elapsed = 0;
  loop = 0;
  UnwindSteps(-1);
  if (set && from && target) set(*from);
}

void TweenState::Seek(float time) {
  // Going back from beyond the delay is let through, to show the start value again.
  if (!target || !active || (time < delay && elapsed < delay)) {
    elapsed = time;
    return;
  }
  const uint32_t thisTake = ++take;
  elapsed = time;
  Capture();

  const bool finished = time >= TotalDuration();
  const float cycles = duration > 0 ? std::max(time - delay, 0.0f) / duration : 1;
  // At the very end the division would point one loop too far: for 3 loops it gives 3, while the
  // last is 2.
  const int targetLoop = finished ? std::max(loops - 1, 0) : static_cast<int>(cycles);
  const auto facing = [this](float progress) {
    return loopMode == LoopMode::Yoyo && loop % 2 ? 1 - progress : progress;
  };

  // A sequence plays each loop out, so that none of its calls is missed.
  for (; !steps.empty() && loop < targetLoop; ++loop) {
    if (!Show(facing(1))) return;
    if (loopMode != LoopMode::Yoyo) UnwindSteps(-1);
  }
  loop = targetLoop;
  if (!Show(facing(finished ? 1 : Clamp01(cycles - static_cast<float>(loop))))) return;

  // A nested tween stays active, since its sequence may loop or play it backwards.
  if (finished) active = nested;
  if (onUpdate) onUpdate();
  if (finished && take == thisTake && onComplete) onComplete();
}

bool TweenState::Show(float progress) {
  const float eased = curve ? curve(progress) : Evaluate(ease, progress, overshoot);
  if (!set) return ShowSteps(eased * duration);
  // From 0 to 10, the third loop adds 20 and so runs from 20 to 30.
  const Color lap = loopMode == LoopMode::Incremental ? (to - *from) * static_cast<float>(loop) : Color{0, 0, 0, 0};
  const uint32_t thisTake = take;
  set((eased == 1 ? to : Lerp(*from, to, eased)) + lap);
  return active && take == thisTake;
}

bool TweenState::ShowSteps(float time) {
  UnwindSteps(time);
  const uint32_t thisTake = take;
  const bool wasPaused = paused;
  for (size_t i = 0; i < steps.size(); ++i) {
    Step& step = steps[i];
    if (step.passed || time < step.start) continue;
    const float length = step.tween ? step.tween->TotalDuration() : 0;
    // Both marks are set before the call, so that a seek made inside it does not fire it again.
    step.touched = true;
    step.passed = time >= step.start + length;
    if (step.tween) {
      step.tween->Seek(step.passed ? length : time - step.start);
    } else if (step.call) {
      step.call();
    }
    if (!active || take != thisTake || (paused && !wasPaused)) return false;
  }
  return true;
}

void TweenState::UnwindSteps(float time) {
  // In reverse, so that where steps share a property, the start value of the first one added is
  // restored last.
  for (Step& step : steps | std::views::reverse) {
    const float end = step.start + (step.tween ? step.tween->TotalDuration() : 0);
    if (!step.touched || time >= end) continue;
    step.passed = false;
    // A time within the step only reopens it, and `ShowSteps` then seeks it.
    if (time >= step.start) continue;
    step.touched = false;
    if (step.tween) step.tween->Reset();
  }
}

}  // namespace velkaro

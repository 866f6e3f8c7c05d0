/*
 * Implements a light handle whose copies all act on one shared TweenState. Settings write into
 * that state and return the handle for chaining, steps are appended to it at a time on the
 * sequence's clock, and control calls change its flags or hand it to TweenPlayer.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenPlayer.h"

namespace velkaro {

Tween Tween::Eased(Ease ease, float overshoot) const {
  if (state) {
    state->ease = ease;
    state->overshoot = overshoot;
  }
  return *this;
}

Tween Tween::Eased(std::function<float(float)> curve) const {
  if (state) state->curve = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopMode mode) const {
  if (state) {
    // Any negative count means endless, and 0 plays once.
    state->loops = count < 0 ? kForever : std::max(count, 1);
    state->loopMode = mode;
  }
  return *this;
}

Tween Tween::From(TweenValue start) const {
  // Needs a living target, because the setter runs right here.
  if (IsActive() && state->set) {
    state->from = start.channels;
    state->set(start);
  }
  return *this;
}

Tween Tween::Relative() const {
  if (state) state->relative = true;
  return *this;
}

Tween Tween::SpeedBased() const {
  if (IsActive() && state->get && state->duration > 0) {
    // The duration given so far becomes the speed and is then replaced: a given 3 over a distance
    // of 6 lasts 2 seconds. The speed is kept so that Retarget can work out a new duration.
    state->speed = state->duration;
    state->duration = state->Distance() / state->speed;
  }
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (state) state->base = unscaled ? TimeBase::Real : TimeBase::Game;
  return *this;
}

Tween Tween::InFixedStep() const {
  if (state) state->fixedStep = true;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (state) state->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

Tween Tween::Then(const Tween& step) const { return At(Duration(), step); }
Tween Tween::With(const Tween& step) const { return At(state ? state->lastStepStart : 0, step); }

Tween Tween::At(float seconds, const Tween& step) const {
  if (state && step.state) {
    // Tested only as the step joins, so its Loops must be set before that.
    if (step.state->loops == kForever) throw std::logic_error("An endless tween cannot be a step of a sequence");
    step.state->nested = true;
    state->AddStep({.start = seconds, .tween = step.state});
  }
  return *this;
}

Tween Tween::Wait(float seconds) const {
  if (state) {
    // The pause counts as the previous step. With a duration of 2, Wait(1) makes a following With
    // start at 2 and a following Then at 3.
    state->lastStepStart = state->duration;
    state->duration += seconds;
  }
  return *this;
}

Tween Tween::Call(Action action) const {
  if (state) state->AddStep({.start = state->duration, .call = std::move(action)});
  return *this;
}

// A destroyed target ends the tween even if nothing cleared the active flag.
bool Tween::IsActive() const { return state && state->active && state->target; }
bool Tween::IsPlaying() const { return IsActive() && !state->paused; }
float Tween::Duration() const { return state ? state->duration : 0; }
float Tween::Elapsed() const { return state ? state->elapsed : 0; }

void Tween::Pause() const {
  if (state) state->paused = true;
}

void Tween::Resume() const {
  if (state) state->paused = false;
}

void Tween::Rewind() const {
  Restart();
  // Must come second, since Restart clears the paused flag.
  Pause();
}

void Tween::Restart() const {
  // Tests the target rather than IsActive, so that a finished or killed tween can play again.
  if (!state || !state->target) return;
  state->active = true;
  state->paused = false;
  state->Reset();
  TweenPlayer::Get().Play(state);
}

void Tween::Retarget(TweenValue end) const {
  if (!state || !state->target || !state->get) return;
  state->from.reset();
  state->to = end.channels;
  // The new end is an absolute value, even if the old one was an offset.
  state->relative = false;
  // Measured after the new end is stored: at speed 3, a distance of 12 takes 4 seconds.
  if (state->speed > 0) state->duration = state->Distance() / state->speed;
  Restart();
}

void Tween::Kill() const {
  // Only the flag changes, so the value stays put and no callback runs from here.
  if (state) state->active = false;
}

void Tween::Complete() const {
  if (!IsActive()) return;
  if (state->loops == kForever) return Kill();
  // The callbacks may drop the last handle, this one included.
  const auto held = state;
  held->Seek(held->TotalDuration());
}

velkaro::Wait Tween::operator co_await() const {
  // The captured copy keeps the state alive while something awaits it. An empty handle is
  // inactive, so awaiting it does not suspend.
  return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace velkaro

#pragma once

#include <functional>
#include <type_traits>

#include "engine/Time.h"
#include "engine/task/Task.h"

namespace velkaro {

/// What a task awaits to let time pass. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Phase { FixedStep, Update, EndOfFrame };

  Phase phase = Phase::Update;
  int64_t frame = 0;
  TimeBase base = TimeBase::Real;
  double time = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) {
    Enqueue(waiter.promise().state->Park());
  }
  void await_resume() const {}

 private:
  void Enqueue(std::shared_ptr<TaskState> task);
};

/// Waits at least until the next frame, even for 0 seconds.
Wait Delay(float seconds, TimeBase base = TimeBase::Game);
Wait RealDelay(float seconds);
Wait Frames(int count);
Wait NextFrame();
/// Resumes inside the next fixed step, after its contacts. None comes while the time scale is 0.
Wait NextFixedStep();
/// Resumes after this frame's late updates.
Wait EndOfFrame();
/// Tests `condition` now and then once a frame. A condition that throws is logged and cancels the task.
Wait Until(std::function<bool()> condition);

/// Like `Until`, but gives up after more than `seconds` of real time. Yields whether the condition holds.
Task<bool> UntilOrTimeout(std::function<bool()> condition, float seconds);

/// Runs `work` on the engine's worker and yields on the next frame, waiting for it there if need be: how long it takes
/// never changes the game. Its failure reaches the awaiting task.
Task<> OnWorker(std::function<void()> work);

/// Turns a callback into something to await. Copies share one result, and only the first `Set` counts.
///   Completion<bool> answer;
///   service.Ask([answer](bool yes) { answer.Set(yes); });
///   if (co_await answer.Result()) ...
template <class T>
class Completion {
 public:
  void Set(T result) const {
    if (!IsSet()) value->emplace(std::move(result));
  }
  bool IsSet() const { return value->has_value(); }
  Task<T> Result() const { return Await(*this); }

 private:
  static Task<T> Await(Completion self) {
    co_await Until([&] { return self.IsSet(); });
    co_return **self.value;
  }

  std::shared_ptr<std::optional<T>> value = std::make_shared<std::optional<T>>();
};

}  // namespace velkaro

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/scene/Ref.h"

namespace velkaro {

/// The progress of one coroutine, shared by its frame, its `Task` handles and whatever it waits for.
class TaskState : public std::enable_shared_from_this<TaskState> {
 public:
  enum class Status { Running, Finished, Cancelled };

  Status GetStatus() const { return status; }

  void Begin(std::coroutine_handle<> coroutine, const Object* boundTo);
  /// Every awaiter calls this as it suspends, and later calls `Resume` on the result.
  std::shared_ptr<TaskState> Park();
  void Resume();
  void Finish();
  void Cancel();

  void Fail(std::exception_ptr thrown) { failure = std::move(thrown); }
  void RethrowFailure();
  /// Resumes `waiter` when this task finishes, or cancels it with this one.
  void AddWaiter(std::shared_ptr<TaskState> waiter);

 private:
  friend class Scheduler;

  void Unwind();

  std::coroutine_handle<> frame;
  std::optional<ObjectId> owner;
  std::vector<std::shared_ptr<TaskState>> waiters;
  std::exception_ptr failure;
  Status status = Status::Running;
  bool executing = true;
  bool failureSeen = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<T> value;
};
template <>
struct TaskResult<void> : TaskState {};

/// How a coroutine's `co_return` reaches its state.
template <class T>
struct TaskReturn {
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
  void return_value(T value) { state->value.emplace(std::move(value)); }
};
template <>
struct TaskReturn<void> {
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
  void return_void() {}
};

/// A coroutine that starts at once and runs on the main thread. See Wait.h for what it can wait for.
///
/// - Await it for its result or its failure, or drop it: it runs on, and a failure is logged.
/// - A member coroutine of a component is bound to it. When the component is destroyed, the frame is unwound where it
///   waits (destructors run, `catch` blocks do not), and whoever awaits it is cancelled in turn.
/// - Deactivation stops nothing. Work that must outlive its object is a free or static coroutine.
/// - Parameters are values, and a lambda that is a coroutine captures nothing: both would dangle after the first wait.
template <class T = void>
class Task {
 public:
  class promise_type : public TaskReturn<T> {
   public:
    promise_type() = default;
    template <class Self, class... Rest>
      requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
    explicit promise_type(Self& self, Rest&...) : owner(&self) {}

    Task get_return_object() {
      this->state->Begin(std::coroutine_handle<promise_type>::from_promise(*this), owner);
      return Task(this->state);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinishAwaiter{}; }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }

   private:
    struct FinishAwaiter : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> self) noexcept { self.promise().state->Finish(); }
    };

    const Object* owner = nullptr;
  };

  /// An empty handle: not running, and nothing to cancel.
  Task() = default;

  bool IsRunning() const { return state && state->GetStatus() == TaskState::Status::Running; }

  /// Unwinds the task where it waits. A task that cancels itself runs on to its next wait.
  void Cancel() const {
    if (state) state->Cancel();
  }

  bool await_ready() const { return !state || state->GetStatus() == TaskState::Status::Finished; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    state->AddWaiter(waiter.promise().state->Park());
  }
  T await_resume() const {
    if (state) state->RethrowFailure();
    if constexpr (!std::is_void_v<T>) {
      if (!state) throw std::bad_optional_access();
      return *state->value;
    }
  }

 private:
  explicit Task(std::shared_ptr<TaskResult<T>> state) : state(std::move(state)) {}

  std::shared_ptr<TaskResult<T>> state;
};

}  // namespace velkaro

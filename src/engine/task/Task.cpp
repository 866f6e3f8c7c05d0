#include "engine/task/Task.h"

#include <utility>

#include "engine/task/Scheduler.h"

namespace velkaro {

void TaskState::Begin(std::coroutine_handle<> coroutine, const Object* boundTo) {
  Scheduler::Get().tasks.push_back(shared_from_this());
  frame = coroutine;
  if (boundTo) owner = boundTo->Id();
}

std::shared_ptr<TaskState> TaskState::Park() {
  executing = false;
  return shared_from_this();
}

void TaskState::Resume() {
  if (status != Status::Running) return;
  executing = true;
  frame.resume();
}

void TaskState::Finish() {
  executing = false;
  if (status == Status::Cancelled) return Unwind();
  status = Status::Finished;
  std::exchange(frame, {}).destroy();
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void TaskState::Cancel() {
  if (status != Status::Running) return;
  status = Status::Cancelled;
  Unwind();
}

void TaskState::Unwind() {
  // A frame that is on the stack cannot be destroyed; the scheduler's sweep comes back for it.
  if (!frame || executing) return;
  std::exchange(frame, {}).destroy();
  for (const auto& waiter : std::exchange(waiters, {})) waiter->Cancel();
}

void TaskState::RethrowFailure() {
  failureSeen = true;
  if (failure) std::rethrow_exception(failure);
}

void TaskState::AddWaiter(std::shared_ptr<TaskState> waiter) {
  if (status == Status::Running) {
    waiters.push_back(std::move(waiter));
  } else {
    // The waiter is still inside its `co_await`, so it is only marked here and unwound by the sweep.
    waiter->status = Status::Cancelled;
  }
}

}  // namespace velkaro

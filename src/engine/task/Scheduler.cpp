/*
 * Holds the started coroutines and, for each phase, a queue of those that wait. Wait files
 * sleepers into a queue, and Run resumes the ones that are due. A task cancelled while it executes
 * keeps its frame until a later Sweep, which also forgets the tasks whose frame is gone.
 */
#include "engine/task/Scheduler.h"

#include <algorithm>

#include "engine/scene/Action.h"

namespace velkaro {

void Scheduler::Run(Wait::Phase phase) {
  std::vector<Sleeper>& queue = sleepers[static_cast<size_t>(phase)];
  const int64_t frame = Time::Frame();
  const auto isDue = [frame](const Sleeper& sleeper) {
    const Wait& wait = sleeper.wait;
    if (frame < wait.frame || Time::Now(wait.base) < wait.time) return false;
    bool holds = true;
    // After a failed condition holds is still true, so the cancelled sleeper counts as due and
    // leaves the queue. Resume then ignores it.
    if (wait.condition && !Attempt("Wait condition", [&] { holds = wait.condition(); })) sleeper.task->Cancel();
    return holds;
  };

  // Tasks that wait again during this pass land in `queue`, and go behind those that were already there.
  visiting.swap(queue);
  std::erase_if(visiting, [&](const Sleeper& sleeper) {
    if (sleeper.task->GetStatus() != TaskState::Status::Running) return true;
    if (!isDue(sleeper)) return false;
    sleeper.task->Resume();
    return true;
  });
  // If A, B and C were waiting and only B was due and waits again, the new order is A, C, B.
  std::ranges::move(queue, std::back_inserter(visiting));
  queue.clear();
  visiting.swap(queue);
}

void Scheduler::Sweep() {
  // Indexed, here and below, because unwinding a frame runs destructors that may start tasks.
  for (size_t i = 0; i < tasks.size(); ++i) {
    // Refers to the state itself, not to the vector's element, so it stays valid when a new task
    // makes the vector grow.
    TaskState& task = *tasks[i];
    if (task.status == TaskState::Status::Cancelled) task.Unwind();
    // RethrowFailure sets failureSeen, so each failure is logged once.
    if (task.failure && !task.failureSeen) Attempt("Task failed", [&] { task.RethrowFailure(); });
  }
  std::erase_if(tasks, [](const auto& task) { return !task->frame; });
}

void Scheduler::CancelOwned(const std::function<bool(ObjectId)>& isDying) {
  for (size_t i = 0; i < tasks.size(); ++i) {
    TaskState& task = *tasks[i];
    if (task.owner && isDying(*task.owner)) task.Cancel();
  }
  Sweep();
}

void Scheduler::CancelAll() {
  for (size_t i = 0; i < tasks.size(); ++i) tasks[i]->Cancel();
  Sweep();
  for (auto& queue : sleepers) queue.clear();
}

int Scheduler::TaskCount() const {
  // Counts frames, not statuses: a cancelled task that is still executing is included.
  return static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return bool(task->frame); }));
}

}  // namespace velkaro

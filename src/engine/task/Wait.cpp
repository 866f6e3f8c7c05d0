/*
 * Builds the conditions that coroutines await and files each with its task in the scheduler's
 * queue for its phase. The two coroutines at the end are composed from these waits.
 */
#include "engine/task/Wait.h"

#include "engine/task/Scheduler.h"
#include "engine/task/WorkerThread.h"

namespace velkaro {

void Wait::Enqueue(std::shared_ptr<TaskState> task) {
  // The wait is moved out, condition included. That is fine because await_resume reads none of its
  // fields.
  Scheduler::Get().sleepers[static_cast<size_t>(phase)].push_back({std::move(*this), std::move(task)});
}

Wait Delay(float seconds, TimeBase base) {
  // Without the slack, rounding would make a wait of a whole number of frames one frame longer.
  constexpr double kSlack = 1e-5;
  return {.frame = Time::Frame() + 1, .base = base, .time = Time::Now(base) + seconds - kSlack};
}

Wait RealDelay(float seconds) { return Delay(seconds, TimeBase::Real); }
// A count of 0 is due at the next Update pass.
Wait Frames(int count) { return {.frame = Time::Frame() + count}; }
Wait NextFrame() { return Frames(1); }
Wait NextFixedStep() { return {.phase = Wait::Phase::FixedStep}; }
Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

Task<bool> UntilOrTimeout(std::function<bool()> condition, float seconds) {
  const double start = Time::RealNow();
  // The condition is tested before the clock, so one that holds by the time the limit has passed
  // still yields true.
  while (!condition()) {
    if (Time::RealNow() - start > seconds) co_return false;
    co_await NextFrame();
  }
  co_return true;
}

Task<> OnWorker(std::function<void()> work) {
  std::future<void> done = WorkerThread::Get().Run(std::move(work));
  co_await NextFrame();
  done.get();
}

}  // namespace velkaro

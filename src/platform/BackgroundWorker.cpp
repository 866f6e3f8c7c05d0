/*
 * Passes jobs through a queue to a single thread and posts their outcome to the dispatcher.
 * `mutex` guards the queue and both flags, while `changed` wakes the loop as well as
 * WaitUntilIdle. Inline mode has no thread, so Run performs the job before it returns.
 */
#include "platform/BackgroundWorker.h"

#include "base/Log.h"
#include "platform/Dispatcher.h"

namespace velkaro {

BackgroundWorker::BackgroundWorker(Dispatcher& dispatcher, Mode mode) : dispatcher(dispatcher) {
  if (mode == Mode::Threaded) thread = std::thread(&BackgroundWorker::Loop, this);
}

BackgroundWorker::~BackgroundWorker() {
  if (!thread.joinable()) return;
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
}

void BackgroundWorker::Run(std::function<void()> job, Callback done) {
  if (!thread.joinable()) return Perform({std::move(job), std::move(done)});
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back({std::move(job), std::move(done)});
  }
  changed.notify_all();
}

void BackgroundWorker::WaitUntilIdle() {
  std::unique_lock lock(mutex);
  // Idle means that the jobs have run; their callbacks may still be waiting in the dispatcher.
  changed.wait(lock, [&] { return jobs.empty() && !isBusy; });
}

void BackgroundWorker::Perform(Job job) {
  std::optional<std::string> failure;
  try {
    job.work();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (job.done) {
    dispatcher.Post([done = std::move(job.done), failure] { done(failure); });
  } else if (failure) {
    Log::Error("{}", *failure);
  }
}

void BackgroundWorker::Loop() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return !jobs.empty() || isStopping; });
    // Stopping counts only once the queue is empty, so two jobs still waiting are both run first.
    if (jobs.empty()) return;
    Job job = std::move(jobs.front());
    jobs.pop_front();
    // Set before unlocking; otherwise WaitUntilIdle could see an empty queue and return during the
    // last job.
    isBusy = true;
    // Unlocked while the job works, so that Run can queue more without waiting for it.
    lock.unlock();
    Perform(std::move(job));
    lock.lock();
    isBusy = false;
    changed.notify_all();
  }
}

}  // namespace velkaro

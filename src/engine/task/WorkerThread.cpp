#include "engine/task/WorkerThread.h"

namespace velkaro {

WorkerThread::WorkerThread() : thread(&WorkerThread::Loop, this) {}

WorkerThread::~WorkerThread() {
  {
    const std::scoped_lock lock(mutex);
    isStopping = true;
  }
  changed.notify_all();
  thread.join();
}

void WorkerThread::Queue(std::function<void()> job) {
  {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
  }
  changed.notify_all();
}

void WorkerThread::Loop() {
  std::unique_lock lock(mutex);
  while (true) {
    changed.wait(lock, [&] { return !jobs.empty() || isStopping; });
    if (isStopping) break;
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    // A packaged task keeps what its work throws for whoever holds the future.
    job();
    lock.lock();
  }
  // Dropped unstarted: each one's future now throws a broken promise.
  jobs.clear();
}

}  // namespace velkaro

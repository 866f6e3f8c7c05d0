#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>

#include "engine/Current.h"

namespace velkaro {

/// One thread for work too slow for a frame: reading and parsing files. It lives as long as the engine and runs its
/// jobs one at a time, in the order given. Tasks reach it through `OnWorker` in Wait.h.
///
/// Its destruction lets the running job finish and drops the ones still waiting, whose futures then throw.
class WorkerThread : public Current<WorkerThread> {
 public:
  WorkerThread();
  ~WorkerThread();

  /// Queues `work` and returns at once. Its result, or what it threw, arrives through the future.
  template <class Work>
  std::future<std::invoke_result_t<Work>> Run(Work work) {
    auto job = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    std::future<std::invoke_result_t<Work>> result = job->get_future();
    Queue([job] { (*job)(); });
    return result;
  }

 private:
  void Queue(std::function<void()> job);
  void Loop();

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace velkaro

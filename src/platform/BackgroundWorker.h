#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace velkaro {

class Dispatcher;

/// Runs slow jobs off the frame, one at a time and in order. Its destruction finishes those still waiting.
class BackgroundWorker {
 public:
  using Callback = std::function<void(const std::optional<std::string>& failure)>;

  /// Inline runs each job within Run, so that the frame of its callback does not depend on the disk's speed.
  enum class Mode { Threaded, Inline };

  BackgroundWorker(Dispatcher& dispatcher, Mode mode);
  ~BackgroundWorker();

  /// `done` is called on the main thread, with the message of what the job threw. Without it, a failure is logged.
  void Run(std::function<void()> job, Callback done = {});
  void WaitUntilIdle();

 private:
  struct Job {
    std::function<void()> work;
    Callback done;
  };

  void Perform(Job job);
  void Loop();

  Dispatcher& dispatcher;
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool isBusy = false;
  bool isStopping = false;
  std::thread thread;
};

}  // namespace velkaro

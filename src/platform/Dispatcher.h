#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace velkaro {

/// Calls actions on the main thread in a later frame, in the order they were posted.
class Dispatcher {
 public:
  /// From any thread.
  void Post(std::function<void()> action, float delaySeconds = 0);

  /// An action that throws is logged, and the others still run.
  void Update(float seconds);

 private:
  struct Entry {
    std::function<void()> action;
    float secondsLeft;
  };

  std::vector<Entry> TakeDue(float seconds);

  std::mutex mutex;
  std::vector<Entry> entries;
};

}  // namespace velkaro

#pragma once

#include <array>

#include "engine/Current.h"
#include "engine/task/Wait.h"

namespace velkaro {

/// Resumes waiting tasks, in the order in which they began to wait.
class Scheduler : public Current<Scheduler> {
 public:
  void Run(Wait::Phase phase);

  /// Unwinds the tasks that cancelled themselves, and logs the failures that nobody awaited.
  void Sweep();
  /// Cancels every task whose owner `isDying`.
  void CancelOwned(const std::function<bool(ObjectId)>& isDying);
  void CancelAll();

  int TaskCount() const;

 private:
  friend class TaskState;
  friend struct Wait;

  struct Sleeper {
    Wait wait;
    std::shared_ptr<TaskState> task;
  };

  std::array<std::vector<Sleeper>, 3> sleepers;
  std::vector<Sleeper> visiting;
  std::vector<std::shared_ptr<TaskState>> tasks;
};

}  // namespace velkaro

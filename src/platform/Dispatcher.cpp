/*
 * Keeps posted actions in one list under a mutex, and each update takes out those that are due
 * before it runs them. The lock is free by then, so an action may itself post another, which waits
 * for a later update.
 */
#include "platform/Dispatcher.h"

#include <utility>

#include "base/Log.h"

namespace velkaro {

void Dispatcher::Post(std::function<void()> action, float delaySeconds) {
  const std::scoped_lock lock(mutex);
  entries.push_back({std::move(action), delaySeconds});
}

void Dispatcher::Update(float seconds) {
  for (const Entry& entry : TakeDue(seconds)) {
    try {
      entry.action();
    } catch (const std::exception& error) {
      Log::Error("A platform callback failed: {}", error.what());
    }
  }
}

std::vector<Dispatcher::Entry> Dispatcher::TakeDue(float seconds) {
  const std::scoped_lock lock(mutex);
  std::vector<Entry> due;
  for (Entry& entry : std::exchange(entries, {})) {
    // A delay of 0.5 with updates of 0.2 leaves 0.3, then 0.1, and runs on the third.
    entry.secondsLeft -= seconds;
    (entry.secondsLeft > 0 ? entries : due).push_back(std::move(entry));
  }
  return due;
}

}  // namespace velkaro

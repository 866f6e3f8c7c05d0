#pragma once

#include <exception>
#include <utility>

#include "base/Log.h"

namespace velkaro {

/// Runs an action when its scope is left, however that happens. An action that throws is logged.
template <class Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action(std::move(action)) {}
  ScopeGuard(ScopeGuard&& other) noexcept : action(std::move(other.action)), armed(std::exchange(other.armed, false)) {}
  ScopeGuard& operator=(ScopeGuard&&) = delete;

  ~ScopeGuard() {
    if (!armed) return;
    try {
      action();
    } catch (const std::exception& error) {
      Log::Error("Clean-up failed: {}", error.what());
    }
  }

  void Dismiss() { armed = false; }

 private:
  Action action;
  bool armed = true;
};

}  // namespace velkaro

#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

/// The process-wide log, safe to use from any thread. Lines go to the standard error stream unless a sink is set.
namespace velkaro::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view message);

/// Info lines are off until switched on.
void SetInfoEnabled(bool enabled);
bool IsInfoEnabled();

/// Returns the sink that was in use. An empty sink stands for the standard error stream. A sink must not log.
Sink SetSink(Sink sink);

/// The number of errors logged since the process began.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsInfoEnabled()) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace velkaro::Log

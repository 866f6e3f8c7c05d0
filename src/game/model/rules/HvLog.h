#pragma once

#include <string_view>

#include "base/Log.h"

/// Logs a message that needs no formatting.
namespace velkaro::Halvorn::HvLog {

inline void Log(std::string_view message) { velkaro::Log::Info("{}", message); }
inline void LogWarning(std::string_view message) { velkaro::Log::Warning("{}", message); }
inline void LogError(std::string_view message) { velkaro::Log::Error("{}", message); }

}  // namespace velkaro::Halvorn::HvLog

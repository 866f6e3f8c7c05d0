#pragma once

#include <string>
#include <vector>

#include "base/Log.h"

namespace velkaro {

/// Collects the log's lines, instead of letting them be printed, for as long as it lives.
class LogCapture {
 public:
  LogCapture()
      : previous(Log::SetSink([this](Log::Level level, std::string_view line) { LinesOf(level).emplace_back(line); })) {
  }
  ~LogCapture() { Log::SetSink(std::move(previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;

 private:
  std::vector<std::string>& LinesOf(Log::Level level) {
    return level == Log::Level::Error ? errors : level == Log::Level::Warning ? warnings : infos;
  }

  Log::Sink previous;
};

}  // namespace velkaro

/*
 * Hands each message, with one mutex held, to the installed sink or else to the standard error
 * stream. The error count and the info switch are atomics, so they need no lock.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace velkaro::Log {
namespace {

std::mutex mutex;
Sink currentSink;
std::atomic<bool> infoEnabled = false;
std::atomic<int> errorCount = 0;

constexpr const char* kLevelNames[] = {"info", "warning", "error"};

}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Error) ++errorCount;
  const std::scoped_lock lock(mutex);
  if (currentSink) {
    // The mutex is still held here, so a sink that logs would lock it twice.
    currentSink(level, message);
  } else {
    // Not fmt::print, which throws when the stream is closed.
    std::fputs(fmt::format("{}: {}\n", kLevelNames[static_cast<int>(level)], message).c_str(), stderr);
  }
}

void SetInfoEnabled(bool enabled) { infoEnabled = enabled; }

bool IsInfoEnabled() { return infoEnabled; }

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(currentSink, std::move(sink));
}

int ErrorCount() { return errorCount; }

}  // namespace velkaro::Log

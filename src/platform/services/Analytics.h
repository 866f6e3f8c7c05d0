/*
 * Declares the interface for logging events, whose parameters are a vector of pairs and so keep
 * their order and may repeat a name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velkaro {

using EventValue = std::variant<std::string, int64_t, double>;
using EventValues = std::vector<std::pair<std::string, EventValue>>;

/// Counts what players do.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const EventValues& parameters) = 0;
};

}  // namespace velkaro

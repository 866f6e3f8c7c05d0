#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Json.h"
#include "platform/local/LocalServices.h"
#include "platform/services/Analytics.h"

namespace velkaro {

/// events/<name>.jsonl in the data folder: one JSON line an event. When it is full it replaces <name>.old.jsonl.
/// Events are not worth disturbing a game for, so one that cannot be written is dropped.
class EventFile {
 public:
  static constexpr uintmax_t kMaxBytes = 512 * 1024;

  EventFile(const LocalContext& context, const std::string& name);

  void Append(const std::string& event, const Json& parameters = Json::object());

  static Json ToJson(const EventValues& values);

 private:
  LocalContext context;
  std::filesystem::path file;
};

}  // namespace velkaro

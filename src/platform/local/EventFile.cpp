/*
 * Appends timed JSON lines to a log in the data folder. Append builds the whole line at the call,
 * so later changes to the parameters do not reach it, and leaves the disk work to the worker.
 */
#include "platform/local/EventFile.h"

#include "base/SafeFile.h"
#include "platform/BackgroundWorker.h"

namespace velkaro {

namespace fs = std::filesystem;

EventFile::EventFile(const LocalContext& context, const std::string& name)
    : context(context), file(context.platform.DataFolder() / "events" / (name + ".jsonl")) {}

void EventFile::Append(const std::string& event, const Json& parameters) {
  const std::string time = context.platform.GetClock().UtcNow().Format("yyyy-MM-dd'T'HH:mm:ss'Z'");
  std::string line = JsonText({{"time", time}, {"event", event}, {"parameters", parameters}}) + '\n';
  context.worker.Run([file = file, &io = context.io, line = std::move(line)] {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error) {
      // No size could be read, as at the first event, so the folder may have to be made.
      fs::create_directories(file.parent_path(), error);
    } else if (size + line.size() > kMaxBytes) {
      // With 524,200 bytes in the file, a line of 100 would pass the limit of 524,288, so the file
      // moves away first and the line starts a new one.
      fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), error);
    }
    try {
      SafeFile::Append(file, line, io);
    } catch (const std::system_error&) {
      // Dropped, as the file says.
    }
  });
}

Json EventFile::ToJson(const EventValues& values) {
  Json object = Json::object();
  for (const auto& [name, value] : values) std::visit([&](const auto& held) { object[name] = held; }, value);
  return object;
}

}  // namespace velkaro

/*
 * Builds one JSON object by laying the shipped file and then the edited one over an empty object,
 * so the later file wins field by field.
 */
#include "platform/local/PublishedFile.h"

#include "base/Log.h"

namespace velkaro {
namespace {

// Merges recursively, and null removes a field: {"a": {"x": 1, "y": 2}} with the edit {"a": {"x":
// 5, "y": null}} becomes {"a": {"x": 5}}.
void Overlay(Json& object, const Json& edits, const std::string& where) {
  for (const auto& [name, edit] : edits.items()) {
    // A name not yet present is compared with its own type, so new fields pass.
    const std::string_view expected = object.contains(name) ? object[name].type_name() : edit.type_name();
    if (edit.is_null()) {
      object.erase(name);
    } else if (edit.type_name() != expected) {
      Log::Warning("{}{} must be of type {}, and is ignored", where, name, expected);
    } else if (edit.is_object() && object.contains(name)) {
      Overlay(object[name], edit, where + name + ".");
    } else {
      object[name] = edit;
    }
  }
}

}  // namespace

PublishedFile::PublishedFile(const Platform& platform, const std::filesystem::path& name)
    : shipped(platform.AssetsFolder() / "online" / name), edited(platform.DataFolder() / "online" / name) {}

Json PublishedFile::Read() {
  // Taken before reading, so that an edit made during the read still counts as a change.
  editTimeAtRead = EditTime();
  Json object = Json::object();
  for (const std::filesystem::path& file : {shipped, edited}) {
    try {
      if (const std::optional<Json> edits = ReadJsonObject(file)) Overlay(object, *edits, file.string() + ": ");
    } catch (const std::exception& error) {
      Log::Warning("{}, and is ignored", error.what());
    }
  }
  return object;
}

std::filesystem::file_time_type PublishedFile::EditTime() const {
  std::error_code absent;
  // A missing file gives the minimum time instead of throwing, so its later appearance is noticed.
  return std::filesystem::last_write_time(edited, absent);
}

}  // namespace velkaro

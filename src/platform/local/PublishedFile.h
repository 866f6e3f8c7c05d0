#pragma once

#include <filesystem>

#include "platform/Json.h"
#include "platform/Platform.h"

namespace velkaro {

/// A JSON file that stands for something the game's makers publish. The one in the assets' online/ folder holds the
/// defaults, and one of the same name in the data folder's online/ folder changes some or all of its fields.
class PublishedFile {
 public:
  PublishedFile(const Platform& platform, const std::filesystem::path& name);

  /// A malformed file, or a value of another type than its default, gets a warning and is ignored.
  Json Read();
  /// Also true before the first read.
  bool HasChangedSinceRead() const { return EditTime() != editTimeAtRead; }

 private:
  std::filesystem::file_time_type EditTime() const;

  std::filesystem::path shipped;
  std::filesystem::path edited;
  std::optional<std::filesystem::file_time_type> editTimeAtRead;
};

}  // namespace velkaro

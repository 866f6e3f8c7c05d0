#pragma once

#include <filesystem>

#include "platform/Folders.h"
#include "platform/Platform.h"

namespace velkaro {

/// The platform of the shipped game.
class DesktopPlatform : public Platform {
 public:
  /// Creates the data folder if need be. Throws one line for the player when it is unwritable or another game has it.
  explicit DesktopPlatform(const std::filesystem::path& dataFolder = DefaultDataFolder(),
                           const std::filesystem::path& assetsFolder = DefaultAssetsFolder());

 private:
  static Parts MakeParts(const std::filesystem::path& dataFolder, const std::filesystem::path& assetsFolder);
};

}  // namespace velkaro

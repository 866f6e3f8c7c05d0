#pragma once

#include <filesystem>

namespace velkaro {

/// $XDG_DATA_HOME/velkaro, or ~/.local/share/velkaro.
std::filesystem::path DefaultDataFolder();

/// The "assets" folder beside the running program.
std::filesystem::path DefaultAssetsFolder();

}  // namespace velkaro

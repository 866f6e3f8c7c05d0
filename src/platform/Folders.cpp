#include "platform/Folders.h"

#include <cstdlib>

namespace velkaro {

std::filesystem::path DefaultDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* base = std::getenv("XDG_DATA_HOME"); base && *base == '/') {
    return std::filesystem::path(base) / "velkaro";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/velkaro";
}

std::filesystem::path DefaultAssetsFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace velkaro

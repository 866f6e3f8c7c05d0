/*
 * Tells whether an application is present by first checking the form of its id, then searching the
 * launcher folders and finally the program search path. The folders come from environment
 * variables, which are read anew on each search.
 */
#include "platform/InstalledApps.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Text.h"

namespace velkaro {
namespace {

// A variable that is set but empty counts as unset.
std::string Variable(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value && *value ? value : std::string(fallback);
}

/// The folders that hold launcher entries, in the order of the desktop's own menus.
std::vector<std::filesystem::path> ApplicationFolders() {
  const char* home = std::getenv("HOME");
  std::vector<std::filesystem::path> folders{
      Variable("XDG_DATA_HOME", home ? std::string(home) + "/.local/share" : "")};
  for (const std::string& folder : Text::Split(Variable("XDG_DATA_DIRS", "/usr/local/share:/usr/share"), ':')) {
    folders.emplace_back(folder);
  }
  // Without HOME and XDG_DATA_HOME the first entry is empty. It must go before "applications" is
  // appended, or it would become a path relative to the working folder.
  std::erase_if(folders, [](const std::filesystem::path& folder) { return folder.empty() || folder.is_relative(); });
  for (std::filesystem::path& folder : folders) folder /= "applications";
  return folders;
}

bool IsProgram(const std::filesystem::path& file) {
  std::error_code error;
  // Folders can carry the execute permission too, so that alone does not make a program.
  return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

}  // namespace

bool InstalledApps::IsPackageId(std::string_view packageId) {
  const std::vector<std::string> parts = Text::Split(packageId, '.');
  return parts.size() >= 2 && std::ranges::all_of(parts, [](const std::string& part) {
           return !part.empty() &&
                  std::ranges::all_of(part, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
         });
}

bool InstalledApps::IsInstalled(std::string_view packageId) {
  // The form is checked first because Find puts the id into file paths; a '/' or an empty part
  // never gets there.
  return IsPackageId(packageId) && Find(std::string(packageId));
}

bool DesktopApps::Find(const std::string& packageId) {
  std::error_code error;
  for (const std::filesystem::path& folder : ApplicationFolders()) {
    // The overload with an error code does not throw, so an unreadable folder counts as one
    // without the entry.
    if (std::filesystem::exists(folder / (packageId + ".desktop"), error)) return true;
  }
  // "example.games.wrenlow" gives "wrenlow". A checked id has a dot, with at least one character
  // after the last.
  const std::string program = packageId.substr(packageId.rfind('.') + 1);
  for (const std::string& folder : Text::Split(Variable("PATH", "/usr/local/bin:/usr/bin:/bin"), ':')) {
    if (!folder.empty() && IsProgram(std::filesystem::path(folder) / program)) return true;
  }
  return false;
}

}  // namespace velkaro

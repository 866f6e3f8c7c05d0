/*
 * Creates a uniquely named folder with mkdtemp and removes the whole tree at destruction.
 */
#include "platform/testing/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace velkaro {

TempFolder::TempFolder() {
  // A mutable string, because mkdtemp writes the chosen name over the X's.
  std::string name = std::filesystem::temp_directory_path() / "velkaro-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // An exception must not leave a destructor, so a failed removal goes unreported.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace velkaro

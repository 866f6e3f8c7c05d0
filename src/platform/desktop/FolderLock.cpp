#include "platform/desktop/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace velkaro {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK) == 0) {
    // Opened without following a link that stands at its name, which would make the file that it names.
    const std::filesystem::path lock = folder / "lock";
    constexpr int kFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    file = open(lock.c_str(), kFlags, 0600);
    if (file < 0 && errno == ELOOP && unlink(lock.c_str()) == 0) file = open(lock.c_str(), kFlags, 0600);
  }
  if (file < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), error.message()));
  }
  // A file system that has no locks fails in another way, and is no reason not to play.
  if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(file);
    throw std::runtime_error(fmt::format("The data folder {} is in use by another running game", folder.string()));
  }
}

FolderLock::~FolderLock() { close(file); }

}  // namespace velkaro

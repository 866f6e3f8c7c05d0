#pragma once

#include <filesystem>

namespace velkaro {

/// Keeps other games out of a data folder. The system lifts the lock however the process ends.
class FolderLock {
 public:
  /// Creates the folder if need be. Throws one line for the player when it is unwritable or already in use.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file = -1;
};

}  // namespace velkaro

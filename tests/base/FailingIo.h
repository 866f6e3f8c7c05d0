#pragma once

#include <fcntl.h>

#include <cerrno>
#include <set>

#include "base/SafeFile.h"

namespace velkaro {

/// Fails the call with the given number, and writes only a few bytes at a time. It can also stand for a disk that
/// is full, a folder that is read-only and a file that may not be read.
class FailingIo : public FileIo {
 public:
  int Open(const std::filesystem::path& path, int flags) override {
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
    if (writes ? Refused(isReadOnly ? EROFS : 0) : Refused(unreadable.contains(path) ? EACCES : 0)) return -1;
    return Fails() ? -1 : FileIo::Open(path, flags);
  }
  long Read(int file, char* buffer, std::size_t size) override {
    return Fails() ? -1 : FileIo::Read(file, buffer, size);
  }
  long Write(int file, std::string_view bytes) override {
    if (Refused(isDiskFull ? ENOSPC : 0)) return -1;
    return Fails() ? -1 : FileIo::Write(file, bytes.substr(0, 8));
  }
  int Sync(int) override { return Fails() ? -1 : 0; }
  int Close(int file) override { return FileIo::Close(file) < 0 || Fails() ? -1 : 0; }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Refused(isReadOnly ? EROFS : 0) || Fails() ? -1 : FileIo::Rename(from, to);
  }
  int Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Refused(isReadOnly ? EROFS : 0) || Fails() ? -1 : FileIo::Link(from, to);
  }
  int Unlink(const std::filesystem::path& path) override {
    return Refused(isReadOnly ? EROFS : 0) || Fails() ? -1 : FileIo::Unlink(path);
  }

  void FailCall(int number) { callsLeft = number; }
  bool HasFailed() const { return callsLeft <= 0; }

  bool isDiskFull = false;
  bool isReadOnly = false;
  /// Files that the system will not open for reading, as if their permissions said so.
  std::set<std::filesystem::path> unreadable;

 private:
  static bool Refused(int error) {
    if (error != 0) errno = error;
    return error != 0;
  }

  bool Fails() {
    errno = EIO;
    return --callsLeft == 0;
  }

  int callsLeft = 0;
};

}  // namespace velkaro

#pragma once

#include <cerrno>

#include "base/SafeFile.h"

namespace velkaro {

/// Fails the call with the given number, and writes only a few bytes at a time.
class FailingIo : public FileIo {
 public:
  int Open(const std::filesystem::path& path, int flags) override { return Fails() ? -1 : FileIo::Open(path, flags); }
  long Write(int file, std::string_view bytes) override {
    return Fails() ? -1 : FileIo::Write(file, bytes.substr(0, 8));
  }
  int Sync(int) override { return Fails() ? -1 : 0; }
  int Close(int file) override { return FileIo::Close(file) < 0 || Fails() ? -1 : 0; }
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return Fails() ? -1 : FileIo::Rename(from, to);
  }

  void FailCall(int number) { callsLeft = number; }
  bool HasFailed() const { return callsLeft <= 0; }

 private:
  bool Fails() {
    errno = EIO;
    return --callsLeft == 0;
  }

  int callsLeft = 0;
};

}  // namespace velkaro

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

/// The system calls behind a safe write, which tests override to make them fail.
/// Each returns what its POSIX namesake does, and sets errno.
class FileIo {
 public:
  virtual ~FileIo() = default;
  static FileIo& System();

  virtual int Open(const std::filesystem::path& path, int flags);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
};

namespace SafeFile {

/// Replaces the file so that, whatever fails and whenever the power goes, it holds the old content or the new.
/// Throws std::system_error.
void Write(const std::filesystem::path& path, std::string_view content, FileIo& io = FileIo::System());

/// Empty when there is no such file. Throws std::system_error when there is one that cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

}  // namespace SafeFile
}  // namespace velkaro

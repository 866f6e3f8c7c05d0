#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

/// The system calls behind the game's file work, which tests override to make them fail.
/// Each returns what its POSIX namesake does, and sets errno.
class FileIo {
 public:
  virtual ~FileIo() = default;
  static FileIo& System();

  virtual int Open(const std::filesystem::path& path, int flags);
  virtual long Read(int file, char* buffer, std::size_t size);
  virtual long Write(int file, std::string_view bytes);
  virtual int Sync(int file);
  virtual int Close(int file);
  virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Link(const std::filesystem::path& from, const std::filesystem::path& to);
  virtual int Unlink(const std::filesystem::path& path);
};

namespace SafeFile {

/// More than any file that the game itself writes.
constexpr std::size_t kMaxReadBytes = 64 << 20;

/// Replaces the file so that, whatever fails and whenever the power goes, it holds the old content or the new.
/// The content goes to a new file at `<path>.tmp`, which is renamed over the file: whatever stood at that name, a link
/// included, is removed first and never written through. Throws std::system_error.
void Write(const std::filesystem::path& path, std::string_view content, FileIo& io = FileIo::System());

/// Adds the content at the end of the file, which it makes when there is none. A link standing at the file's name is
/// taken away rather than followed, and the file begun anew. Throws std::system_error.
void Append(const std::filesystem::path& path, std::string_view content, FileIo& io = FileIo::System());

/// Empty when there is no such file. Throws std::system_error when there is one that cannot be read, that is no
/// regular file (a pipe would block, a device might never end) or that is longer than `maxBytes`.
std::optional<std::string> Read(const std::filesystem::path& path, FileIo& io = FileIo::System(),
                                std::size_t maxBytes = kMaxReadBytes);

/// Gives the file a second name, as a link or else a copy, without ever taking away the first. Throws
/// std::system_error.
void KeepAs(const std::filesystem::path& file, const std::filesystem::path& name, FileIo& io = FileIo::System());

/// Moves the file to `<path>.damaged-N`, the first such name that is free, and returns that name.
/// Throws std::system_error.
std::filesystem::path SetAside(const std::filesystem::path& path, FileIo& io = FileIo::System());

}  // namespace SafeFile
}  // namespace velkaro

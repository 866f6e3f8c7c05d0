#include "base/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/ScopeGuard.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

template <class Result>
Result Check(Result result, std::string_view action, const fs::path& path) {
  if (result >= 0) return result;
  const int error = errno;
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

/// Opens the path, writes the content and returns once the disk has it.
void WriteThrough(const fs::path& path, int flags, std::string_view content, FileIo& io) {
  const int file = Check(io.Open(path, flags), "open", path);
  ScopeGuard closeOnFailure{[&] { io.Close(file); }};
  while (!content.empty()) {
    const long written = io.Write(file, content);
    if (written < 0 && errno == EINTR) continue;
    content.remove_prefix(Check(written, "write", path));
  }
  Check(io.Sync(file), "flush", path);
  closeOnFailure.Dismiss();
  Check(io.Close(file), "close", path);
}

}  // namespace

FileIo& FileIo::System() {
  static FileIo system;
  return system;
}

int FileIo::Open(const fs::path& path, int flags) { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); }

long FileIo::Write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }

int FileIo::Sync(int file) { return ::fsync(file); }

int FileIo::Close(int file) { return ::close(file); }

int FileIo::Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()); }

void SafeFile::Write(const fs::path& path, std::string_view content, FileIo& io) {
  const fs::path temporary = path.string() + ".tmp";
  ScopeGuard removeOnFailure{[&] { ::unlink(temporary.c_str()); }};
  WriteThrough(temporary, O_WRONLY | O_CREAT | O_TRUNC, content, io);
  Check(io.Rename(temporary, path), "replace", path);
  removeOnFailure.Dismiss();

  // The rename itself lasts only once the folder is on the disk.
  WriteThrough(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY, {}, io);
}

std::optional<std::string> SafeFile::Read(const fs::path& path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0 && errno == ENOENT) return std::nullopt;
  Check(file, "open", path);
  const ScopeGuard close{[&] { ::close(file); }};

  std::string content;
  std::array<char, 16384> buffer;
  while (const long count = ::read(file, buffer.data(), buffer.size())) {
    if (count < 0 && errno == EINTR) continue;
    content.append(buffer.data(), Check(count, "read", path));
  }
  return content;
}

}  // namespace velkaro

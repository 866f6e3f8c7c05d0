#include "base/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/ScopeGuard.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("Cannot {} {}", action, path.string()));
}

template <class Result>
Result Check(Result result, std::string_view action, const fs::path& path) {
  if (result >= 0) return result;
  Fail(errno, action, path);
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

/// A temporary file is always made anew: whatever stands at its name, a link that would lead the write elsewhere
/// or a file that another hand left there, is neither followed nor written into.
constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;

/// Takes away what a write that stopped, or anything else, left at a temporary name. A link goes, not what it names.
void RemoveStale(const fs::path& temporary, FileIo& io) {
  if (io.Unlink(temporary) < 0 && errno != ENOENT) Fail(errno, "remove", temporary);
}

bool Exists(const fs::path& path) {
  struct stat status{};
  return ::lstat(path.c_str(), &status) == 0;
}

}  // namespace

FileIo& FileIo::System() {
  static FileIo system;
  return system;
}

int FileIo::Open(const fs::path& path, int flags) { return ::open(path.c_str(), flags | O_CLOEXEC, 0600); }

long FileIo::Read(int file, char* buffer, std::size_t size) { return ::read(file, buffer, size); }

long FileIo::Write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }

int FileIo::Sync(int file) { return ::fsync(file); }

int FileIo::Close(int file) { return ::close(file); }

int FileIo::Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()); }

int FileIo::Link(const fs::path& from, const fs::path& to) { return ::link(from.c_str(), to.c_str()); }

int FileIo::Unlink(const fs::path& path) { return ::unlink(path.c_str()); }

void SafeFile::Write(const fs::path& path, std::string_view content, FileIo& io) {
  const fs::path temporary = path.string() + ".tmp";
  RemoveStale(temporary, io);
  ScopeGuard removeOnFailure{[&] { io.Unlink(temporary); }};
  WriteThrough(temporary, kCreateNew, content, io);
  Check(io.Rename(temporary, path), "replace", path);
  removeOnFailure.Dismiss();
  // Renaming a file onto another name of itself does nothing, and leaves the temporary name.
  if (Exists(temporary)) io.Unlink(temporary);

  // The rename itself lasts only once the folder is on the disk.
  WriteThrough(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY, {}, io);
}

void SafeFile::Append(const fs::path& path, std::string_view content, FileIo& io) {
  constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW;
  int file = io.Open(path, kFlags);
  if (file < 0 && errno == ELOOP) {
    RemoveStale(path, io);
    file = io.Open(path, kFlags);
  }
  Check(file, "open", path);
  ScopeGuard closeOnFailure{[&] { io.Close(file); }};
  while (!content.empty()) {
    const long written = io.Write(file, content);
    if (written < 0 && errno == EINTR) continue;
    content.remove_prefix(Check(written, "write", path));
  }
  closeOnFailure.Dismiss();
  Check(io.Close(file), "close", path);
}

std::optional<std::string> SafeFile::Read(const fs::path& path, FileIo& io, std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
  const int file = io.Open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (file < 0 && errno == ENOENT) return std::nullopt;
  Check(file, "open", path);
  const ScopeGuard close{[&] { io.Close(file); }};

  struct stat status{};
  Check(::fstat(file, &status), "inspect", path);
  if (!S_ISREG(status.st_mode)) {
    throw std::system_error(EINVAL, std::generic_category(), fmt::format("{} is not a regular file", path.string()));
  }
  if (static_cast<std::size_t>(status.st_size) > maxBytes) Fail(EFBIG, "read", path);

  std::string content;
  std::array<char, 16384> buffer;
  while (const long count = io.Read(file, buffer.data(), buffer.size())) {
    if (count < 0 && errno == EINTR) continue;
    content.append(buffer.data(), Check(count, "read", path));
    // A file that grows while it is read is held to the same bound.
    if (content.size() > maxBytes) Fail(EFBIG, "read", path);
  }
  return content;
}

void SafeFile::KeepAs(const fs::path& file, const fs::path& name, FileIo& io) {
  const fs::path temporary = name.string() + ".tmp";
  RemoveStale(temporary, io);
  ScopeGuard removeOnFailure{[&] { io.Unlink(temporary); }};
  if (io.Link(file, temporary) < 0) {
    const std::optional<std::string> content = Read(file, io);
    if (!content) Fail(ENOENT, "copy", file);
    WriteThrough(temporary, kCreateNew, *content, io);
  }
  Check(io.Rename(temporary, name), "replace", name);
  removeOnFailure.Dismiss();
  // When both are already names of one file, the rename leaves the temporary name.
  if (Exists(temporary)) io.Unlink(temporary);
}

fs::path SafeFile::SetAside(const fs::path& path, FileIo& io) {
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (Exists(aside)) continue;
    Check(io.Rename(path, aside), "set aside", path);
    return aside;
  }
}

}  // namespace velkaro

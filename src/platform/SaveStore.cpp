#include "platform/SaveStore.h"

#include <memory>
#include <stdexcept>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "base/Text.h"
#include "platform/BackgroundWorker.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// The file is a line "VELKARO-SAVE-1 <checksum of the rest>", then each key and value as "<length>\n<bytes>\n".
constexpr std::string_view kSignature = "VELKARO-SAVE-1";
/// An unreadable file before the latest is never replaced.
constexpr std::int64_t kHeld = std::numeric_limits<std::int64_t>::max();

/// FNV-1a: it notices damage, and is not meant to stop a determined editor.
uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001B3;
  return hash;
}

std::string HeaderFor(std::string_view body) { return fmt::format("{} {:016x}\n", kSignature, Checksum(body)); }

std::string_view TakeLine(std::string_view& bytes) {
  const std::string_view line = bytes.substr(0, bytes.find('\n') + 1);
  bytes.remove_prefix(line.size());
  return line;
}

std::string TakeField(std::string_view& body) {
  const int length = Text::ParseInt(TakeLine(body)).value_or(-1);
  if (length < 0 || static_cast<size_t>(length) >= body.size()) throw std::runtime_error("The save is malformed");
  std::string field(body.substr(0, length));
  body.remove_prefix(field.size() + 1);
  return field;
}

bool Exists(const fs::path& path) {
  std::error_code unknown;
  return fs::symlink_status(path, unknown).type() != fs::file_type::not_found;
}

/// Something that is not a file, or no file of ours, is damage; a file that the system will not hand over is not.
bool IsDamage(std::error_code failure) {
  return failure == std::errc::invalid_argument || failure == std::errc::file_too_large;
}

std::error_code CodeOf(const std::exception& error) {
  if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code();
  return std::make_error_code(std::errc::io_error);
}

}  // namespace

SaveStore::SaveStore(const fs::path& folder, BackgroundWorker& worker, FileIo& io)
    : file(folder / "save.dat"), previousFile(folder / "save.previous.dat"), worker(worker), io(io) {}

SaveStore::~SaveStore() { worker.WaitUntilIdle(); }

SaveStore::LoadResult SaveStore::Load(const Validator& validate) {
  worker.WaitUntilIdle();
  cache.clear();
  cacheProgress.reset();
  readFailure = latestReadFailure = {};
  stuck.clear();
  isPreviousHeld = false;
  fileProgress = previousProgress = kNoProgress;

  std::int64_t measured = kNoProgress;
  const FileState latest = TryLoad(file, validate, measured);
  if (latest == FileState::Good) {
    fileProgress = measured;
    // Only the next write needs it, and reading a second file whole would keep the start waiting.
    worker.Run([this] { previousProgress = ProgressOnDisk(previousFile); });
    return LoadResult::Loaded;
  }
  // Only the latest file is in the way of the next write; the one before is simply never replaced.
  readFailure = latestReadFailure = lastReadFailure;
  const FileState previous = TryLoad(previousFile, validate, measured);
  if (previous == FileState::Good) previousProgress = measured;
  if (previous == FileState::Unreadable) previousProgress = kHeld;
  if (!readFailure) readFailure = lastReadFailure;

  if (latest == FileState::Unreadable || previous == FileState::Unreadable) return LoadResult::Unreadable;
  if (previous == FileState::Good) return LoadResult::Recovered;
  return latest == FileState::Absent && previous == FileState::Absent ? LoadResult::NoSave : LoadResult::Lost;
}

SaveStore::FileState SaveStore::TryLoad(const fs::path& path, const Validator& validate, std::int64_t& measured) {
  std::string reason;
  lastReadFailure = {};
  try {
    const std::optional<std::string> bytes = SafeFile::Read(path, io);
    if (!bytes) return FileState::Absent;
    Values values = Decode(*bytes);
    measured = validate ? validate(values) : ProgressOf(values);
    cache = std::move(values);
    return FileState::Good;
  } catch (const std::system_error& error) {
    if (!IsDamage(error.code())) {
      lastReadFailure = error.code();
      Log::Warning("The save {} cannot be read, and stays where it is: {}", path.string(), error.what());
      return FileState::Unreadable;
    }
    reason = error.what();
  } catch (const std::exception& error) {
    reason = error.what();
  }

  try {
    Log::Warning("An unusable save was set aside as {}: {}", SafeFile::SetAside(path, io).string(), reason);
  } catch (const std::exception& error) {
    // The file before it may still be good, and no write may take this one's place until it is out of the way.
    stuck.push_back(path);
    Log::Warning("An unusable save could not be set aside ({}): {}", error.what(), reason);
  }
  return FileState::Unusable;
}

std::int64_t SaveStore::ProgressOf(const Values& values) const {
  if (!progress) return 0;
  try {
    return progress(values);
  } catch (const std::exception&) {
    return kNoProgress;
  }
}

std::int64_t SaveStore::ProgressOnDisk(const fs::path& path) const {
  try {
    const std::optional<std::string> bytes = SafeFile::Read(path, io);
    return bytes ? ProgressOf(Decode(*bytes)) : kNoProgress;
  } catch (const std::exception&) {
    return kNoProgress;
  }
}

void SaveStore::WriteFile() {
  worker.WaitUntilIdle();
  std::error_code spareFailure;
  try {
    spareFailure = Store(RawBytes(), cacheProgress ? *cacheProgress : ProgressOf(cache), false);
  } catch (const std::exception& error) {
    Report(CodeOf(error));
    throw;
  }
  Report({}, spareFailure);
}

void SaveStore::WriteFileAsync(WriteCallback done) {
  auto failure = std::make_shared<std::error_code>();
  auto spareFailure = std::make_shared<std::error_code>();
  // Measuring a record may mean reading it whole. The worker does that only when the owner has not said, and only
  // then takes a copy of the cache to measure.
  std::optional<Values> unmeasured;
  if (!cacheProgress) unmeasured = cache;
  auto job = [this, failure, spareFailure, isHeard = static_cast<bool>(done), bytes = RawBytes(), known = cacheProgress,
              values = std::move(unmeasured)] {
    try {
      *spareFailure = Store(bytes, known ? *known : ProgressOf(*values), false);
    } catch (const std::exception& error) {
      *failure = CodeOf(error);
      if (!isHeard) Log::Error("{}", error.what());
      throw;
    }
  };
  auto reported = [failure, spareFailure, listener = writeListener, spareListener = spareListener,
                   done = std::move(done)](const auto& message) {
    if (listener) listener(*failure);
    if (spareListener && *spareFailure) spareListener(*spareFailure);
    if (done) done(message);
  };
  worker.Run(std::move(job), std::move(reported));
}

std::string SaveStore::RawBytes() const {
  std::string body;
  for (const auto& [key, value] : cache) body += fmt::format("{}\n{}\n{}\n{}\n", key.size(), key, value.size(), value);
  return HeaderFor(body) + body;
}

SaveStore::Values SaveStore::Decode(std::string_view bytes) {
  const std::string_view header = TakeLine(bytes);
  if (header != HeaderFor(bytes)) throw std::runtime_error("The save does not match its checksum");

  Values values;
  while (!bytes.empty()) {
    std::string key = TakeField(bytes);
    // Every write holds each key once: a second copy is damage, and which of the two is the player's cannot be told.
    const auto [at, isNew] = values.try_emplace(std::move(key), TakeField(bytes));
    if (!isNew) throw std::runtime_error(fmt::format("The save holds {} twice", at->first));
  }
  return values;
}

void SaveStore::Replace(std::string_view bytes, const Validator& validate) {
  Values values = Decode(bytes);
  const std::int64_t chosenProgress = validate ? validate(values) : ProgressOf(values);
  worker.WaitUntilIdle();
  std::error_code spareFailure;
  try {
    spareFailure = Store(bytes, chosenProgress, true);
  } catch (const std::system_error& error) {
    Report(error.code());
    throw;
  }
  Report({}, spareFailure);
  cache = std::move(values);
  cacheProgress = chosenProgress;
  latestReadFailure = {};
}

std::error_code SaveStore::Store(std::string_view bytes, std::int64_t bytesProgress, bool isChosen) {
  if (latestReadFailure && !isChosen) {
    throw std::system_error(latestReadFailure,
                            fmt::format("{} could not be read, so it is not replaced", file.string()));
  }
  while (!stuck.empty()) {
    Log::Warning("An unusable save was set aside as {}", SafeFile::SetAside(stuck.back(), io).string());
    stuck.pop_back();
  }
  std::error_code spareFailure;
  if (Exists(file)) {
    if (isChosen || fileProgress >= previousProgress) {
      try {
        SafeFile::KeepAs(file, previousFile, io);
        previousProgress = isChosen ? kNoProgress : fileProgress;
        isPreviousHeld = false;
      } catch (const std::system_error& error) {
        // The file before is a spare. Whatever stands in its way, the save itself is still written, and the spare
        // stays as it was.
        spareFailure = error.code();
        Log::Warning("The save is written without keeping the one before it: {}", error.what());
      }
    } else if (!std::exchange(isPreviousHeld, true)) {
      Log::Warning("{} is kept, since it holds more progress than {}", previousFile.string(), file.string());
    }
  }
  fileProgress = kNoProgress;
  SafeFile::Write(file, bytes, io);
  fileProgress = bytesProgress;
  return spareFailure;
}

void SaveStore::Report(std::error_code failure, std::error_code spareFailure) const {
  if (writeListener) writeListener(failure);
  if (spareListener && spareFailure) spareListener(spareFailure);
}

}  // namespace velkaro

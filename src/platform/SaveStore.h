#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace velkaro {

class FileIo;
class BackgroundWorker;

/// The save file: texts under keys, held in a cache and written as a whole.
///
/// The file carries a checksum, each write keeps the file before it as a spare, and a file that cannot be used is set
/// aside rather than overwritten. A spare that cannot be kept does not stop the write. Writes reach the disk one at a
/// time, in the order they were asked for. The file before is kept only if it holds at least as much progress as the
/// one that it would replace, unless the player chose the newer content.
class SaveStore {
 public:
  using Values = std::map<std::string, std::string>;
  /// Throws to reject a file whose checksum is right but whose content the game cannot use. Otherwise it says how far
  /// the player has come in it, as Progress would, so that the file is read once.
  using Validator = std::function<std::int64_t(const Values&)>;
  /// Receives the reason when the write failed.
  using WriteCallback = std::function<void(const std::optional<std::string>& failure)>;
  /// Hears of every write of the file, on the main thread: an empty code when it was written.
  using WriteListener = std::function<void(std::error_code failure)>;
  /// Hears, on the main thread, of a write that held but could not keep the file before it, and why.
  using SpareListener = std::function<void(std::error_code failure)>;
  /// How far the player has come in a record, to be compared with another's; it may run on the worker thread.
  /// Throws when the record says nothing of it.
  using Progress = std::function<std::int64_t(const Values&)>;

  enum class LoadResult {
    NoSave,
    Loaded,
    /// The file was unusable, and the one before it was loaded.
    Recovered,
    /// No file was usable, and the cache is empty.
    Lost,
    /// The file is there but could not be read, and stays where it is. The one before it was loaded, if it could be.
    Unreadable,
  };

  SaveStore(const std::filesystem::path& folder, BackgroundWorker& worker, FileIo& io);
  ~SaveStore();

  /// Replaces the cache with the file's content. Damage is logged as a warning.
  LoadResult Load(const Validator& validate = {});
  /// Why a file could not be read at the last load.
  std::error_code ReadFailure() const { return readFailure; }

  void SetWriteListener(WriteListener listener) { writeListener = std::move(listener); }
  void SetSpareListener(SpareListener listener) { spareListener = std::move(listener); }
  void SetProgress(Progress measure) { progress = std::move(measure); }

  bool Has(const std::string& key) const { return cache.contains(key); }
  const std::string& Get(const std::string& key) const { return cache.at(key); }
  /// The cache's progress is measured again when it is written.
  void Set(const std::string& key, std::string value) {
    cache[key] = std::move(value);
    cacheProgress.reset();
  }
  /// For an owner who knows how far the cache with this value has come, which spares measuring it on every write.
  void Set(const std::string& key, std::string value, std::int64_t progressOfCache) {
    Set(key, std::move(value));
    cacheProgress = progressOfCache;
  }

  /// Returns when the cache is on the disk. Throws on failure, leaving the last good file.
  void WriteFile();
  /// Writes the cache as it is now on the worker thread. Without a callback, a failure is logged.
  void WriteFileAsync(WriteCallback done = {});

  /// The cache in the file's format.
  std::string RawBytes() const;
  /// Reads what RawBytes made. Throws when it is damaged, and a key that comes twice is damage.
  static Values Decode(std::string_view bytes);
  /// Makes those bytes the file and the cache, as the player chose. Throws, changing neither, when they are unusable
  /// or the write fails.
  void Replace(std::string_view bytes, const Validator& validate = {});

  const std::filesystem::path& File() const { return file; }
  const std::filesystem::path& PreviousFile() const { return previousFile; }

 private:
  static constexpr std::int64_t kNoProgress = std::numeric_limits<std::int64_t>::min();
  enum class FileState { Absent, Good, Unusable, Unreadable };

  FileState TryLoad(const std::filesystem::path& path, const Validator& validate, std::int64_t& measured);
  std::int64_t ProgressOf(const Values& values) const;
  std::int64_t ProgressOnDisk(const std::filesystem::path& path) const;
  /// Returns why the file before could not be kept, if it could not: that alone does not stop the write.
  std::error_code Store(std::string_view bytes, std::int64_t bytesProgress, bool isChosen);
  void Report(std::error_code failure, std::error_code spareFailure = {}) const;

  std::filesystem::path file;
  std::filesystem::path previousFile;
  BackgroundWorker& worker;
  FileIo& io;
  Values cache;
  /// What the owner said of the cache's progress, until the cache changes without a word of it.
  std::optional<std::int64_t> cacheProgress;
  WriteListener writeListener;
  SpareListener spareListener;
  Progress progress;
  std::error_code readFailure;
  std::error_code lastReadFailure;
  /// A latest file that could not be read is replaced only by what the player chose.
  std::error_code latestReadFailure;

  // Touched by the worker thread, and by the main one only while the worker is idle.
  std::int64_t fileProgress = kNoProgress;
  std::int64_t previousProgress = kNoProgress;
  /// Damaged files that could not be set aside, which no write may take the place of.
  std::vector<std::filesystem::path> stuck;
  bool isPreviousHeld = false;
};

}  // namespace velkaro

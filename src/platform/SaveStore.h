#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

class FileIo;
class BackgroundWorker;

/// The save file: texts under keys, held in a cache and written as a whole.
///
/// The file carries a checksum, each write keeps the file before it, and a file that cannot be used is set aside
/// rather than overwritten. Writes reach the disk one at a time, in the order they were asked for.
class SaveStore {
 public:
  using Values = std::map<std::string, std::string>;
  /// Throws to reject a file whose checksum is right but whose content the game cannot use.
  using Validator = std::function<void(const Values&)>;
  /// Receives the reason when the write failed.
  using WriteCallback = std::function<void(const std::optional<std::string>& failure)>;

  enum class LoadResult {
    NoSave,
    Loaded,
    /// The file was unusable, and the one before it was loaded.
    Recovered,
    /// No file was usable, and the cache is empty.
    Lost,
  };

  SaveStore(const std::filesystem::path& folder, BackgroundWorker& worker, FileIo& io);
  ~SaveStore();

  /// Replaces the cache with the file's content. Damage is logged as a warning.
  LoadResult Load(const Validator& validate = {});

  bool Has(const std::string& key) const { return cache.contains(key); }
  const std::string& Get(const std::string& key) const { return cache.at(key); }
  void Set(const std::string& key, std::string value) { cache[key] = std::move(value); }

  /// Returns when the cache is on the disk. Throws on failure, leaving the last good file.
  void WriteFile();
  /// Writes the cache as it is now on the worker thread. Without a callback, a failure is logged.
  void WriteFileAsync(WriteCallback done = {});

  /// The cache in the file's format.
  std::string RawBytes() const;
  /// Reads what RawBytes made. Throws when it is damaged.
  static Values Decode(std::string_view bytes);
  /// Makes those bytes the file and the cache. Throws, changing neither, when they are unusable or the write fails.
  void Replace(std::string_view bytes, const Validator& validate = {});

  const std::filesystem::path& File() const { return file; }
  const std::filesystem::path& PreviousFile() const { return previousFile; }

 private:
  enum class FileState { Absent, Good, Unusable };

  FileState TryLoad(const std::filesystem::path& path, const Validator& validate);
  void Store(std::string_view bytes);

  std::filesystem::path file;
  std::filesystem::path previousFile;
  BackgroundWorker& worker;
  FileIo& io;
  Values cache;
};

}  // namespace velkaro

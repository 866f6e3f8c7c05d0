#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <variant>

namespace velkaro {

class FileIo;
class BackgroundWorker;

/// Small values kept on this device, apart from the save. A value of another type reads as absent.
/// Setting one is cheap: changes reach the file in the background within a second, and at destruction.
class Preferences {
 public:
  Preferences(std::filesystem::path file, BackgroundWorker& worker, FileIo& io);
  ~Preferences();

  int GetInt(const std::string& key, int fallback = 0) const;
  float GetFloat(const std::string& key, float fallback = 0) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

  // The file is the player's to edit, so a value that play uses as a number is read held to what play can write.

  /// A count or an amount, taken as the nearer end of [low, high] when it lies outside.
  int GetIntClamped(const std::string& key, int fallback, int low, int high) const;
  /// A share such as a volume, the same; one that is not a number reads as the fallback.
  float GetFloatClamped(const std::string& key, float fallback, float low, float high) const;
  /// A value that names something, such as a stage: the fallback when it is outside [low, high].
  int GetIntWithin(const std::string& key, int fallback, int low, int high) const;
  /// The fallback unless the value is one of `allowed`.
  int GetIntAmong(const std::string& key, int fallback, std::span<const int> allowed) const;
  /// Adds one to a count that starts at 0, stopping at the int's end. Returns the count before.
  int CountUp(const std::string& key);

  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }

  bool HasKey(const std::string& key) const { return values.contains(key); }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Starts writing the changes now.
  void Save();
  void Update(float seconds);

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(const std::string& key, const T& fallback) const;
  void Set(const std::string& key, Value value);
  void Load();

  std::filesystem::path file;
  BackgroundWorker& worker;
  FileIo& io;
  std::map<std::string, Value> values;
  bool isDirty = false;
  float secondsDirty = 0;
};

/// The current platform's preferences.
Preferences& Prefs();

}  // namespace velkaro

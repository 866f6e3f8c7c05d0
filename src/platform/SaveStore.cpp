#include "platform/SaveStore.h"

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

fs::path SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path aside = fmt::format("{}.damaged-{}", path.string(), number);
    if (fs::exists(aside)) continue;
    fs::rename(path, aside);
    return aside;
  }
}

/// Gives the file a second name without ever taking away its first.
void KeepAs(const fs::path& file, const fs::path& name) {
  const fs::path temporary = name.string() + ".tmp";
  fs::remove(temporary);
  std::error_code noLinks;
  fs::create_hard_link(file, temporary, noLinks);
  if (noLinks) fs::copy_file(file, temporary);
  fs::rename(temporary, name);
}

}  // namespace

SaveStore::SaveStore(const fs::path& folder, BackgroundWorker& worker, FileIo& io)
    : file(folder / "save.dat"), previousFile(folder / "save.previous.dat"), worker(worker), io(io) {}

SaveStore::~SaveStore() { worker.WaitUntilIdle(); }

SaveStore::LoadResult SaveStore::Load(const Validator& validate) {
  worker.WaitUntilIdle();
  cache.clear();
  const FileState latest = TryLoad(file, validate);
  if (latest == FileState::Good) return LoadResult::Loaded;
  const FileState previous = TryLoad(previousFile, validate);
  if (previous == FileState::Good) return LoadResult::Recovered;
  return latest == FileState::Absent && previous == FileState::Absent ? LoadResult::NoSave : LoadResult::Lost;
}

SaveStore::FileState SaveStore::TryLoad(const fs::path& path, const Validator& validate) {
  try {
    const std::optional<std::string> bytes = SafeFile::Read(path);
    if (!bytes) return FileState::Absent;
    Values values = Decode(*bytes);
    if (validate) validate(values);
    cache = std::move(values);
    return FileState::Good;
  } catch (const std::exception& error) {
    Log::Warning("An unusable save was set aside as {}: {}", SetAside(path).string(), error.what());
    return FileState::Unusable;
  }
}

void SaveStore::WriteFile() {
  worker.WaitUntilIdle();
  Store(RawBytes());
}

void SaveStore::WriteFileAsync(WriteCallback done) {
  worker.Run([this, bytes = RawBytes()] { Store(bytes); }, std::move(done));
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
    values[std::move(key)] = TakeField(bytes);
  }
  return values;
}

void SaveStore::Replace(std::string_view bytes, const Validator& validate) {
  Values values = Decode(bytes);
  if (validate) validate(values);
  worker.WaitUntilIdle();
  Store(bytes);
  cache = std::move(values);
}

void SaveStore::Store(std::string_view bytes) {
  if (fs::exists(file)) KeepAs(file, previousFile);
  SafeFile::Write(file, bytes, io);
}

}  // namespace velkaro

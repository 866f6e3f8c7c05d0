#include "game/model/tables/TableLoader.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/task/Wait.h"
#include "engine/task/WorkerThread.h"
#include "game/model/tables/Cells.h"
#include "game/model/tables/GameData.h"
#include "platform/Platform.h"

namespace velkaro::TableLoader {
namespace {

/// Puts parsed rows in their table. Parsing may run on any thread; this runs on the main one.
using Install = std::function<void()>;

template <class Row>
Install CommonLoad(const Workbook& workbook) {
  const Sheet& sheet = GetSheet(workbook, Row::kSheetName);
  if (sheet.columns.empty()) return [] {};
  return [rows = ReadRows<Row>(sheet)]() mutable { ReplaceRows(std::move(rows)); };
}

struct Table {
  std::string_view name;
  bool (*isLoaded)();
  Install (*parse)(const Workbook&);
};

template <class... Rows>
constexpr auto Describe(std::type_identity<std::tuple<Rows...>>) {
  return std::array{Table{Rows::kSheetName, [] { return Rows::List().IsLoaded(); }, CommonLoad<Rows>}...};
}

constexpr auto kTables = Describe(std::type_identity<AllTables>());

Task<> LoadTable(Table table) {
  const auto install = std::make_shared<Install>();
  co_await OnWorker([table, install, file = GameDataFile()] { *install = table.parse(ReadGameData(file)); });
  (*install)();
}

}  // namespace

std::filesystem::path GameDataFile() { return Platform::Get().AssetsFolder() / "data" / "GameData"; }

/// Every table parsed, in the order of `kTables`, waiting for the main thread to put them in place.
class Reading {
 public:
  explicit Reading(std::future<std::vector<Install>> parsed) : parsed(std::move(parsed)) {}
  std::future<std::vector<Install>> parsed;
};

std::shared_ptr<Reading> StartReading() {
  return std::make_shared<Reading>(WorkerThread::Get().Run([file = GameDataFile()] {
    const Workbook workbook = ReadGameData(file);
    std::vector<Install> installs;
    for (const Table& table : kTables) installs.push_back(table.parse(workbook));
    return installs;
  }));
}

Task<> LoadAll(std::shared_ptr<Reading> reading, std::function<void(int, int)> onProgress) {
  // As with any work on the worker, the frame on which the tables arrive does not depend on the disk's speed.
  co_await NextFrame();
  std::vector<Install> installs = reading->parsed.get();
  const int count = installs.size();
  for (int i = 0; i < count; ++i) {
    installs[i]();
    if (onProgress) onProgress(count, i);
  }
}

Task<> LoadAll(std::function<void(int, int)> onProgress) { return LoadAll(StartReading(), std::move(onProgress)); }

void LoadAllNow(const std::filesystem::path& file) {
  const Workbook workbook = ReadGameData(file);
  for (const Table& table : kTables) table.parse(workbook)();
}

Task<> Load(std::string_view table, bool forceReload) {
  const auto found = std::ranges::find(kTables, table, &Table::name);
  if (found == kTables.end()) throw std::out_of_range("There is no table " + std::string(table));
  if (forceReload || !found->isLoaded()) co_await LoadTable(*found);
}

}  // namespace velkaro::TableLoader

#include "game/model/tables/TableLoader.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/task/Wait.h"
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

/// What one or more loads share with their worker, so that the file is read once.
struct Job {
  std::filesystem::path file = GameDataFile();
  std::optional<Workbook> workbook;
  Install install;
};

Task<> LoadTable(Table table, std::shared_ptr<Job> job) {
  co_await OnWorker([table, job] {
    if (!job->workbook) job->workbook = ReadGameData(job->file);
    job->install = table.parse(*job->workbook);
  });
  job->install();
}

}  // namespace

std::filesystem::path GameDataFile() { return Platform::Get().AssetsFolder() / "data" / "GameData"; }

Task<> LoadAll(std::function<void(int, int)> onProgress) {
  const auto job = std::make_shared<Job>();
  const int count = kTables.size();
  for (int i = 0; i < count; ++i) {
    co_await LoadTable(kTables[i], job);
    if (onProgress) onProgress(count, i);
  }
}

void LoadAllNow(const std::filesystem::path& file) {
  const Workbook workbook = ReadGameData(file);
  for (const Table& table : kTables) table.parse(workbook)();
}

Task<> Load(std::string_view table, bool forceReload) {
  const auto found = std::ranges::find(kTables, table, &Table::name);
  if (found == kTables.end()) throw std::out_of_range("There is no table " + std::string(table));
  if (forceReload || !found->isLoaded()) co_await LoadTable(*found, std::make_shared<Job>());
}

}  // namespace velkaro::TableLoader

#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/task/Task.h"
#include "game/model/tables/Table.h"

/// Fills the tables from the game-data file. Start-up loads them all before anything reads one.
///
/// A load that fails throws an error naming the table and the cell, and leaves that table as it was.
namespace velkaro::TableLoader {

/// The file that the build exports, in the platform's assets folder.
std::filesystem::path GameDataFile();

/// The reading and parsing of every table, begun on the engine's worker. Start-up begins it first, so that the file is
/// parsed while the splash comes up.
class Reading;
std::shared_ptr<Reading> StartReading();

/// Puts every table of `reading` in place, all on one frame, which comes no sooner than the next one. After each,
/// `onProgress` gets the number of tables and how many were finished before that one. A table that fails to parse
/// fails the whole load before any table changes.
Task<> LoadAll(std::shared_ptr<Reading> reading, std::function<void(int count, int finishedBefore)> onProgress = {});
/// The same, reading the file now.
Task<> LoadAll(std::function<void(int count, int finishedBefore)> onProgress = {});

/// Loads every table before it returns, for tests and tools. Given a file, it needs neither engine nor platform.
void LoadAllNow(const std::filesystem::path& file = GameDataFile());

/// Loads one table, unless it is loaded already and `forceReload` is off.
Task<> Load(std::string_view table, bool forceReload);

/// The table's list or map, loaded first if need be.
template <class Row>
Task<const RowList<Row>*> GetList() {
  co_await Load(Row::kSheetName, false);
  co_return &Row::List();
}
template <class Row>
Task<const RowMap<Row>*> GetDictionary() {
  co_await GetList<Row>();
  co_return &Row::Map();
}

}  // namespace velkaro::TableLoader

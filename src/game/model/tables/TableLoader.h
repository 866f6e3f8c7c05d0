#pragma once

#include <filesystem>
#include <functional>

#include "engine/task/Task.h"
#include "game/model/tables/Table.h"

/// Fills the tables from the game-data file. Start-up loads them all before anything reads one.
///
/// A load that fails throws an error naming the table and the cell, and leaves that table as it was.
namespace velkaro::TableLoader {

/// The file that the build exports, in the platform's assets folder.
std::filesystem::path GameDataFile();

/// Loads every table, one a frame, parsing on a worker thread. After each, `onProgress` gets the number of tables and
/// how many were finished before that one.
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

#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

/// Makes the enclosing struct a row of a game-data table. The arguments after its name are its fields in the sheet's
/// column order, `index` first. `StageData` gains `StageData::StageDataList` (file order) and
/// `StageData::StageDataMap` (by index); both are empty until the tables are loaded, and a row stays where it is
/// until they are loaded again. They live in one file, named there by VELKARO_TABLE_ROWS: defined inline in the
/// header, every file that includes a table would build and tear down all of them.
#define VELKARO_TABLE(Name, ...)                         \
  static ::velkaro::RowList<Name> Name##List;            \
  static ::velkaro::RowMap<Name> Name##Map;              \
  static auto& List() { return Name##List; }             \
  static auto& Map() { return Name##Map; }               \
  auto Columns() { return std::tie(__VA_ARGS__); }       \
  auto Columns() const { return std::tie(__VA_ARGS__); } \
  static constexpr std::string_view kSheetName = #Name

/// Defines the rows of a table declared with VELKARO_TABLE, once in the program.
#define VELKARO_TABLE_ROWS(Name)             \
  ::velkaro::RowList<Name> Name::Name##List; \
  ::velkaro::RowMap<Name> Name::Name##Map

namespace velkaro {

/// Throws std::out_of_range naming the table and what was looked for.
[[noreturn]] void ThrowMissingRow(std::string_view table, std::string_view wanted);

/// A table's rows in file order. Searches give the first match.
template <class Row>
class RowList {
 public:
  // Not defaulted: Row is still incomplete where its list is declared.
  RowList() {}
  ~RowList() {}

  bool IsLoaded() const { return isLoaded; }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }
  std::size_t size() const { return rows.size(); }
  bool empty() const { return rows.empty(); }
  const Row& front() const { return at(0); }
  const Row& back() const { return at(rows.size() - 1); }
  const Row& at(std::size_t position) const {
    if (position >= rows.size()) ThrowMissingRow(Row::kSheetName, "at position " + std::to_string(position));
    return rows[position];
  }

  /// Null when no row matches.
  template <class Predicate>
  const Row* Find(Predicate matches) const {
    const auto found = std::ranges::find_if(rows, matches);
    return found == rows.end() ? nullptr : &*found;
  }
  /// `GearDataList.Find(&GearData::gear_type, gear)`; null when no row matches.
  template <class Field, class Value>
  const Row* Find(Field Row::* column, const Value& value) const {
    return Find([&](const Row& row) { return row.*column == value; });
  }
  /// As Find, for a row that must exist.
  template <class Field, class Value>
  const Row& Get(Field Row::* column, const Value& value) const {
    if (const Row* row = Find(column, value)) return *row;
    if constexpr (std::convertible_to<Value, std::string_view>) {
      ThrowMissingRow(Row::kSheetName, "for \"" + std::string(value) + '"');
    } else {
      ThrowMissingRow(Row::kSheetName, "for " + std::to_string(static_cast<int>(value)));
    }
  }

  template <class Predicate>
  std::vector<const Row*> Where(Predicate matches) const {
    std::vector<const Row*> found;
    for (const Row& row : rows) {
      if (std::invoke(matches, row)) found.push_back(&row);
    }
    return found;
  }
  template <class Field, class Value>
  std::vector<const Row*> Where(Field Row::* column, const Value& value) const {
    return Where([&](const Row& row) { return row.*column == value; });
  }

 private:
  template <class R>
  friend void ReplaceRows(std::vector<R> rows);

  std::vector<Row> rows;
  bool isLoaded = false;
};

/// A table's rows by their `index`.
template <class Row>
class RowMap {
 public:
  /// Throws when there is no such row.
  const Row& at(int index) const {
    if (const Row* row = Find(index)) return *row;
    ThrowMissingRow(Row::kSheetName, "with index " + std::to_string(index));
  }
  /// Null when there is no such row.
  const Row* Find(int index) const {
    const auto found = rows.find(index);
    return found == rows.end() ? nullptr : found->second;
  }
  bool contains(int index) const { return rows.contains(index); }
  std::size_t size() const { return rows.size(); }

 private:
  template <class R>
  friend void ReplaceRows(std::vector<R> rows);

  std::unordered_map<int, const Row*> rows;
};

/// Makes `rows` the content of their table. Throws, leaving the table as it was, when two rows share an index.
template <class Row>
void ReplaceRows(std::vector<Row> rows) {
  std::unordered_map<int, const Row*> byIndex;
  for (const Row& row : rows) {
    if (!byIndex.emplace(row.index, &row).second) {
      throw std::runtime_error(std::string(Row::kSheetName) + " has two rows with index " + std::to_string(row.index));
    }
  }
  Row::List().rows = std::move(rows);
  Row::List().isLoaded = true;
  Row::Map().rows = std::move(byIndex);
}

}  // namespace velkaro

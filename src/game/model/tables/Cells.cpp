/*
 * Turns the text of sheet cells into typed values and checks that a sheet fits its row type. The
 * RowReader constructor checks the columns' number, declared types and lengths before a row is
 * read; TextOf then matches the declared type against the field. Failures end in an exception, so
 * a bad sheet yields no rows.
 */
#include "game/model/tables/Cells.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace velkaro {

std::optional<bool> Cell<bool>::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Case and outer spaces do not matter; other text that is not empty reads as false.
  return Text::ToLower(Text::Trim(text)) == "true";
}

std::optional<std::vector<int>> Cell<std::vector<int>>::Parse(std::string_view text) {
  // The brackets must be the very first and last characters. One bad element rejects the whole
  // list, while "[]" is a valid empty one.
  if (!text.starts_with('[') || !text.ends_with(']')) return std::nullopt;
  std::vector<int> values;
  if (text == "[]") return values;
  for (const std::string& element : Text::Split(text.substr(1, text.size() - 2), ',')) {
    const std::optional<int> value = Text::ParseInt(element);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

std::string Cell<std::vector<int>>::Format(const std::vector<int>& values) {
  return fmt::format("[{}]", fmt::join(values, ","));
}

// The reader keeps a view of the name and a reference to the sheet, so both must outlive it.
RowReader::RowReader(std::string_view table, const Sheet& sheet, std::size_t fieldCount) : table(table), sheet(sheet) {
  // The index fieldCount is that of the first surplus column, which the error then names.
  if (sheet.columns.size() > fieldCount) Fail(fieldCount, "the row has no field for it");
  for (const Sheet::Column& column : sheet.columns) {
    // A heading such as "cost : int" splits into "cost" and "int"; only the type is kept.
    const std::vector<std::string> nameAndType = Text::Split(Text::ReplaceAll(column.key, " ", ""), ':');
    // One type is stored per column passed, so the size of columnTypes is the index of the current
    // column.
    if (nameAndType.size() < 2) Fail(columnTypes.size(), "it names no type");
    // Rows are counted by the first column; this check keeps TextOf within the cells of the
    // others.
    if (column.cells.size() < sheet.RowCount()) Fail(columnTypes.size(), "it is shorter than the first");
    columnTypes.push_back(nameAndType[1]);
  }
}

const std::string& RowReader::TextOf(std::size_t row, std::size_t column,
                                     std::span<const std::string_view> typeNames) const {
  if (std::ranges::count(typeNames, columnTypes[column]) == 0) {
    // A field may accept several spellings; the message names the first.
    Fail(column, fmt::format("its field takes {}", typeNames.front()));
  }
  return sheet.columns[column].cells[row];
}

void RowReader::FailToParse(std::size_t row, std::size_t column) const {
  // Rows count from 0 in the code and from 1 in the message.
  Fail(column,
       fmt::format("\"{}\" in row {} is no {}", sheet.columns[column].cells[row], row + 1, columnTypes[column]));
}

void RowReader::Fail(std::size_t column, std::string_view reason) const {
  throw std::runtime_error(fmt::format("{}, column \"{}\": {}", table, sheet.columns[column].key, reason));
}

const Sheet& GetSheet(const Workbook& workbook, std::string_view name) {
  const auto found = workbook.find(name);
  if (found == workbook.end()) throw std::runtime_error(fmt::format("The game data has no sheet {}", name));
  return found->second;
}

}  // namespace velkaro

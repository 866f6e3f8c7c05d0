#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

/// A table as text, column by column.
struct Sheet {
  struct Column {
    std::string key;  ///< "name:type"
    std::vector<std::string> cells;
  };

  std::vector<Column> columns;

  std::size_t RowCount() const { return columns.empty() ? 0 : columns.front().cells.size(); }

  /// The first line holds the column keys; blank lines are skipped. Throws, naming the line, when it is malformed.
  static Sheet FromCsv(std::string_view text);
  std::string ToCsv() const;
};

/// Sheets by name.
using Workbook = std::map<std::string, Sheet, std::less<>>;

/// Every .csv file of a folder, as the sheet of its name.
Workbook ReadCsvFolder(const std::filesystem::path& folder);

/// The text of the game-data file: {"jsonObject": {sheet: {"name:type": [cells]}}}.
std::string EncodeGameData(const Workbook& workbook);
/// Throws when the text is not such a file.
Workbook DecodeGameData(std::string_view text);
Workbook ReadGameData(const std::filesystem::path& file);

}  // namespace velkaro

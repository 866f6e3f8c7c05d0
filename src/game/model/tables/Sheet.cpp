/*
 * Converts tables between CSV text, column-wise Sheets and the JSON game-data text. CsvReader
 * yields one record at a time, and Sheet::FromCsv spreads its cells over the columns; ToCsv walks
 * the columns back into lines. ReadCsvFolder gathers sheets into a Workbook, which EncodeGameData
 * writes as JSON and DecodeGameData restores. Errors gain context on the way out: the reader adds
 * the line, the folder reader the path.
 */
#include "game/model/tables/Sheet.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "base/SafeFile.h"
#include "base/Text.h"

namespace velkaro {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSheetsMember = "jsonObject";

class CsvReader {
 public:
  // A leading UTF-8 byte order mark is dropped, since it would otherwise become part of the first
  // column's key.
  explicit CsvReader(std::string_view text) : rest(text) { Skip("\xEF\xBB\xBF"); }

  /// Empty at the end of the text.
  std::vector<std::string> NextRecord() {
    while (Skip("\n") || Skip("\r\n")) ++line;
    std::vector<std::string> cells;
    if (rest.empty()) return cells;
    // Runs once more after each comma, so "a," yields two cells, the second one empty.
    do {
      cells.push_back(Skip("\"") ? QuotedCell() : PlainCell());
    } while (Skip(","));
    // Catches text after a closing quote, as in "a"b, and a carriage return without a line feed.
    if (!rest.empty() && !rest.starts_with('\n') && !rest.starts_with("\r\n")) Fail("a cell goes on after its end");
    return cells;
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw std::runtime_error(fmt::format("line {}: {}", line, reason));
  }

 private:
  bool Skip(std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    // With no stop found, find_first_of gives npos and substr takes all that is left.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
  }

  std::string PlainCell() { return std::string(TakeUntil(",\r\n")); }

  std::string QuotedCell() {
    // A doubled quote stands for one: "a""b" is read as a, then a quote and b, and ends at the
    // single quote.
    std::string cell(TakeUntil("\""));
    while (Skip("\"\"")) cell.append("\"").append(TakeUntil("\""));
    if (!Skip("\"")) Fail("a quote is not closed");
    // Line breaks inside quotes bypass NextRecord's count, so they are added here to keep later
    // error lines right.
    line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  // A view into the caller's text, which must outlive the reader; the cells handed out are copies.
  std::string_view rest;
  int line = 1;
};

std::string CsvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  return '"' + Text::ReplaceAll(text, "\"", "\"\"") + '"';
}

}  // namespace

Sheet Sheet::FromCsv(std::string_view text) {
  CsvReader reader(text);
  Sheet sheet;
  for (std::string& key : reader.NextRecord()) sheet.columns.push_back({std::move(key), {}});
  // NextRecord skips blank lines, so an empty record can only mean the end of the text.
  for (auto cells = reader.NextRecord(); !cells.empty(); cells = reader.NextRecord()) {
    // Keeps all columns equally long, which RowCount relies on when it measures only the first.
    if (cells.size() != sheet.columns.size()) {
      reader.Fail(fmt::format("{} cells for {} columns", cells.size(), sheet.columns.size()));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) sheet.columns[i].cells.push_back(std::move(cells[i]));
  }
  return sheet;
}

std::string Sheet::ToCsv() const {
  std::string text;
  for (std::size_t line = 0; line <= RowCount(); ++line) {
    for (const Column& column : columns) {
      text += CsvCell(line == 0 ? column.key : column.cells.at(line - 1));
      text += &column == &columns.back() ? '\n' : ',';
    }
  }
  return text;
}

Workbook ReadCsvFolder(const std::filesystem::path& folder) {
  Workbook workbook;
  for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
    if (path.extension() != ".csv") continue;
    try {
      // value() throws when nothing was read, and the handler below then adds the path.
      workbook[path.stem()] = Sheet::FromCsv(SafeFile::Read(path).value());
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
  return workbook;
}

std::string EncodeGameData(const Workbook& workbook) {
  Json sheets = Json::object();
  for (const auto& [name, sheet] : workbook) {
    Json& columns = sheets[name] = Json::object();
    for (const Sheet::Column& column : sheet.columns) {
      // emplace leaves an existing key alone and reports false, so a repeated column is caught
      // instead of dropped.
      if (!columns.emplace(column.key, column.cells).second) {
        throw std::runtime_error(fmt::format("{} has two columns \"{}\"", name, column.key));
      }
    }
  }
  return Json{{kSheetsMember, std::move(sheets)}}.dump();
}

Workbook DecodeGameData(std::string_view text) {
  try {
    const Json document = Json::parse(text);
    Workbook workbook;
    // get_ref throws a Json::exception if the value is not an object, which the handler below
    // turns into a runtime_error.
    for (const auto& [name, columns] : document.at(kSheetsMember).get_ref<const Json::object_t&>()) {
      Sheet& sheet = workbook[name];
      for (const auto& [key, cells] : columns.get_ref<const Json::object_t&>()) {
        sheet.columns.push_back({key, cells.get<std::vector<std::string>>()});
      }
    }
    return workbook;
  } catch (const Json::exception& error) {
    throw std::runtime_error(fmt::format("The game data cannot be decoded: {}", error.what()));
  }
}

Workbook ReadGameData(const std::filesystem::path& file) {
  const std::optional<std::string> text = SafeFile::Read(file);
  if (!text) throw std::runtime_error("There is no game data at " + file.string());
  return DecodeGameData(*text);
}

}  // namespace velkaro

/*
 * Edits a CSV sheet by reading the whole file into a Sheet, changing or adding one row there, and
 * writing everything back.
 */
#include "game/model/tables/SheetService.h"

#include <algorithm>
#include <stdexcept>

#include "base/SafeFile.h"

namespace velkaro {

bool CsvSheetService::WriteRow(const std::string& spreadSheetID, const std::string& sheetID,
                               const std::vector<std::string>& cells) {
  const std::filesystem::path path = std::filesystem::path(spreadSheetID) / (sheetID + ".csv");
  Sheet sheet = Sheet::FromCsv(SafeFile::Read(path).value_or(""));
  // A file that could not be read parses to no columns and is rejected here, which also makes both
  // front() calls below valid.
  if (cells.empty() || cells.size() != sheet.columns.size()) {
    throw std::runtime_error("The row does not fit the columns of " + path.string());
  }

  const std::vector<std::string>& keys = sheet.columns.front().cells;
  // With keys 1 and 2, a first cell of 3 gives row 2, equal to the size, so the row is new.
  const std::size_t row = std::ranges::find(keys, cells.front()) - keys.begin();
  const bool isNew = row == keys.size();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (isNew) sheet.columns[i].cells.emplace_back();
    sheet.columns[i].cells[row] = cells[i];
  }
  SafeFile::Write(path, sheet.ToCsv());
  return isNew;
}

}  // namespace velkaro

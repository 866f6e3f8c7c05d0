#pragma once

#include <string>
#include <vector>

#include "game/model/tables/Sheet.h"

namespace velkaro {

/// The place where the tables are edited. Both operations throw when they fail.
class SheetService {
 public:
  virtual ~SheetService() = default;

  virtual Workbook ReadSpreadsheet(const std::string& spreadSheetID) = 0;
  /// Replaces the row that starts with the same cell, or adds one. Returns whether it was added.
  virtual bool WriteRow(const std::string& spreadSheetID, const std::string& sheetID,
                        const std::vector<std::string>& cells) = 0;
};

/// A spreadsheet is a folder, named by its path, and a sheet is a CSV file in it.
class CsvSheetService : public SheetService {
 public:
  Workbook ReadSpreadsheet(const std::string& spreadSheetID) override { return ReadCsvFolder(spreadSheetID); }
  bool WriteRow(const std::string& spreadSheetID, const std::string& sheetID,
                const std::vector<std::string>& cells) override;
};

}  // namespace velkaro

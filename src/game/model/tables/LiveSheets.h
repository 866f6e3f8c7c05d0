#pragma once

#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Log.h"
#include "game/model/tables/Cells.h"
#include "game/model/tables/SheetService.h"
#include "game/model/tables/Table.h"

namespace velkaro {

struct SheetSettings {
  std::string spreadSheetID;
  /// By table name; a table that is not listed goes by its name.
  std::map<std::string, std::string> sheetIDs{};
};

/// Lets tools read and edit the tables at their source; the game itself reads only the exported file.
/// A failure is logged, and the callback is then not called.
class LiveSheets {
 public:
  LiveSheets(SheetService& service, SheetSettings settings) : service(service), settings(std::move(settings)) {}

  /// The rows also become the game's table if `updateCurrentData` is set or the table is not loaded yet.
  template <class Row>
  void LoadFromGoogle(const std::function<void(const std::vector<Row>&)>& onLoaded, bool updateCurrentData) {
    try {
      const auto rows = ReadRows<Row>(GetSheet(service.ReadSpreadsheet(settings.spreadSheetID), Row::kSheetName));
      if (updateCurrentData || !Row::List().IsLoaded()) ReplaceRows(rows);
      if (onLoaded) onLoaded(rows);
    } catch (const std::exception& error) {
      OnError(error);
    }
  }

  template <class Row>
  void Write(const Row& data, const std::function<void(bool isNewRow)>& onWriteCallback) {
    try {
      const bool isNewRow = service.WriteRow(settings.spreadSheetID, SheetId(Row::kSheetName), FormatRow(data));
      if (onWriteCallback) onWriteCallback(isNewRow);
    } catch (const std::exception& error) {
      OnError(error);
    }
  }

 private:
  static void OnError(const std::exception& error) { Log::Error("{}", error.what()); }

  std::string SheetId(std::string_view table) const {
    const auto found = settings.sheetIDs.find(std::string(table));
    return found != settings.sheetIDs.end() ? found->second : std::string(table);
  }

  SheetService& service;
  SheetSettings settings;
};

}  // namespace velkaro

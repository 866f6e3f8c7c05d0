// How rows are read from a sheet's text and written back. Columns bind to fields by position.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Text.h"
#include "game/model/enums/Enums.h"
#include "game/model/tables/Sheet.h"

namespace velkaro {

/// The text form of one type of field: the type names a column may declare for it, Parse (empty for bad text) and
/// Format.
template <class T>
struct Cell;

template <>
struct Cell<int> {
  static constexpr std::string_view kTypeNames[] = {"int", "Int", "Int32"};
  static std::optional<int> Parse(std::string_view text) { return Text::ParseInt(text); }
  static std::string Format(int value) { return std::to_string(value); }
};

template <>
struct Cell<float> {
  static constexpr std::string_view kTypeNames[] = {"float", "Float"};
  static std::optional<float> Parse(std::string_view text) { return Text::ParseFloat(Text::ReplaceAll(text, ",", "")); }
  static std::string Format(float value) { return fmt::to_string(value); }
};

template <>
struct Cell<bool> {
  static constexpr std::string_view kTypeNames[] = {"bool", "Bool"};
  static std::optional<bool> Parse(std::string_view text);
  static std::string Format(bool value) { return value ? "True" : "False"; }
};

template <>
struct Cell<std::string> {
  static constexpr std::string_view kTypeNames[] = {"string", "String"};
  static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
  static std::string Format(const std::string& value) { return value; }
};

template <>
struct Cell<std::vector<int>> {
  static constexpr std::string_view kTypeNames[] = {"list<int>", "List<int>"};
  static std::optional<std::vector<int>> Parse(std::string_view text);
  static std::string Format(const std::vector<int>& values);
};

template <NamedEnum E>
struct EnumCell {
  static std::optional<E> Parse(std::string_view text) {
    if (const std::optional<int> number = Text::ParseInt(text)) return static_cast<E>(*number);
    return ParseEnum<E>(Text::Trim(text));
  }
  static std::string Format(E value) { return EnumName(value); }
};

#define VELKARO_ENUM_CELL(E)                                           \
  template <>                                                          \
  struct Cell<E> : EnumCell<E> {                                       \
    static constexpr std::string_view kTypeNames[] = {"Enum<" #E ">"}; \
  }

VELKARO_ENUM_CELL(E_GameMode);
VELKARO_ENUM_CELL(E_GroundType);
VELKARO_ENUM_CELL(E_GearType);
VELKARO_ENUM_CELL(E_GearCategory);
VELKARO_ENUM_CELL(E_StoreCategory);
VELKARO_ENUM_CELL(E_ResetType);
VELKARO_ENUM_CELL(E_PriceType);
VELKARO_ENUM_CELL(E_ItemType);
VELKARO_ENUM_CELL(E_SkillCategory);
VELKARO_ENUM_CELL(E_SkillType);
VELKARO_ENUM_CELL(E_DiggerType);
VELKARO_ENUM_CELL(E_DiggerOptionType);
VELKARO_ENUM_CELL(E_PlanetWeaponQuestType);
VELKARO_ENUM_CELL(E_PlanetWeaponQuestRewardType);
VELKARO_ENUM_CELL(E_QuestType);
VELKARO_ENUM_CELL(E_AdventureObjectType);
VELKARO_ENUM_CELL(E_AdventureSkillType);
VELKARO_ENUM_CELL(E_AdventureQuestType);
VELKARO_ENUM_CELL(E_AdventureQuestCategory);
VELKARO_ENUM_CELL(E_BoardModuleType);
VELKARO_ENUM_CELL(E_BoardModulePartsType);

#undef VELKARO_ENUM_CELL

/// Walks the columns of one sheet, a row at a time. Its errors name the table and the cell.
class RowReader {
 public:
  RowReader(std::string_view table, const Sheet& sheet, std::size_t fieldCount);

  /// Fields past the sheet's last column keep their values.
  template <class... Fields>
  void Read(std::size_t row, Fields&... fields) const {
    std::size_t column = 0;
    (ReadCell(row, column++, fields), ...);
  }

 private:
  template <class T>
  void ReadCell(std::size_t row, std::size_t column, T& field) const {
    if (column >= sheet.columns.size()) return;
    std::optional<T> value = Cell<T>::Parse(TextOf(row, column, Cell<T>::kTypeNames));
    if (!value) FailToParse(row, column);
    field = std::move(*value);
  }

  const std::string& TextOf(std::size_t row, std::size_t column, std::span<const std::string_view> typeNames) const;
  [[noreturn]] void FailToParse(std::size_t row, std::size_t column) const;
  [[noreturn]] void Fail(std::size_t column, std::string_view reason) const;

  std::string_view table;
  const Sheet& sheet;
  std::vector<std::string> columnTypes;
};

/// Throws when the workbook has no such sheet.
const Sheet& GetSheet(const Workbook& workbook, std::string_view name);

/// As many rows as the first column has cells. Throws at the first cell that does not fit its field.
template <class Row>
std::vector<Row> ReadRows(const Sheet& sheet) {
  const RowReader reader(Row::kSheetName, sheet, std::tuple_size_v<decltype(Row().Columns())>);
  std::vector<Row> rows(sheet.RowCount());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::apply([&](auto&... fields) { reader.Read(i, fields...); }, rows[i].Columns());
  }
  return rows;
}

template <class Row>
std::vector<std::string> FormatRow(const Row& row) {
  return std::apply([]<class... T>(const T&... fields) { return std::vector{Cell<T>::Format(fields)...}; },
                    row.Columns());
}

}  // namespace velkaro

/*
 * Checks how the game's tables get from file to memory: the workbook of sheets, the CSV behind a
 * sheet, the sheets that LiveSheets writes and reads, and the keyed tables. Each test works on its
 * own copy of the data folder, which the platform takes as its assets. The load tests swap a sheet
 * or spoil the file, run the load through Finish and then look at the static rows or the error.
 * Those rows outlive the fixture, so its destructor loads the default ones again.
 */
#include "game/model/tables/TableLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/LogCapture.h"
#include "base/SafeFile.h"
#include "engine/Engine.h"
#include "game/model/tables/GameData.h"
#include "game/model/tables/LiveSheets.h"
#include "game/model/tables/keyed/CrossPromotionInfo.h"
#include "game/model/tables/keyed/Tables.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Has a copy of the game's data that a test may spoil.
class TableLoaderTest : public testing::Test {
 protected:
  TableLoaderTest() { std::filesystem::copy(DefaultAssetsFolder() / "data", assets.Path() / "data"); }
  ~TableLoaderTest() override { TableLoader::LoadAllNow(DefaultAssetsFolder() / "data" / "GameData"); }

  void ReplaceSheet(const std::string& name, std::string_view csv) {
    Workbook workbook = ReadGameData(TableLoader::GameDataFile());
    // The other sheets stay as they are, so earlier replacements in the same test remain in force.
    workbook[name] = Sheet::FromCsv(csv);
    SafeFile::Write(TableLoader::GameDataFile(), EncodeGameData(workbook));
  }

  /// Runs frames until the task ends, and throws what it threw.
  void Finish(const Task<>& task) {
    // Turns the exception into a result, so that it surfaces after the loop and not in the middle
    // of a frame. Only types derived from std::exception are caught.
    const auto watch = [](Task<> watched) -> Task<std::exception_ptr> {
      try {
        co_await watched;
        co_return nullptr;
      } catch (const std::exception&) {
        co_return std::current_exception();
      }
    };
    const Task<std::exception_ptr> outcome = watch(task);
    while (outcome.IsRunning()) engine.Tick(0.02f);
    if (const std::exception_ptr failure = outcome.await_resume()) std::rethrow_exception(failure);
  }

  static TestPlatformOptions Using(const TempFolder& assets) {
    TestPlatformOptions options;
    options.assetsFolder = assets.Path();
    return options;
  }

  TempFolder assets;
  TestPlatform platform{Using(assets)};
  Engine engine;
};

TEST_F(TableLoaderTest, LoadsEveryTableAndReportsProgress) {
  // Spaces in the header and around +7 are dropped, the blank line is skipped, and a mode may be a
  // name or a number, here 9 for Adventure_A. Columns fill the fields by position, and the three
  // fields past the last column keep their defaults.
  ReplaceSheet("StageData",
               "index : Int32,mode:Enum< E_GameMode >,a:int,b:int,c:int,d:int,enemies:List<int>\r\n"
               " +7 ,Dungeon_A,0,1,2,300,\"[1, -2]\"\r\n\r\n"
               "8,9,0,0,0,0,[]\r\n");
  std::vector<int> progress;
  Finish(TableLoader::LoadAll([&](int count, int finishedBefore) {
    EXPECT_EQ(count, 20);
    progress.push_back(finishedBefore);
  }));
  // The callback runs before each table, so the last of the 20 calls reports 19 finished.
  EXPECT_EQ(progress.size(), 20u);
  EXPECT_EQ(progress.back(), 19);
  EXPECT_THAT(FormatRow(StageData::StageDataMap.at(7)),
              ElementsAre("7", "Dungeon_A", "0", "1", "2", "300", "[1,-2]", "0", "0", "[]"));
  EXPECT_EQ(StageData::StageDataList.back().mode, E_GameMode::Adventure_A);
  EXPECT_THAT([] { StageData::StageDataMap.at(9); },
              ThrowsMessage<std::out_of_range>("StageData has no row with index 9"));
}

TEST_F(TableLoaderTest, ABadTableEndsTheLoadNamingTheCellAndKeepsItsRows) {
  // Rows are counted without the header, enum names are case-sensitive and an empty cell is no
  // zero. GroundData has three fields, so a fourth column has nowhere to go.
  const std::pair<const char*, const char*> cases[] = {
      {"index:int,type:Enum<E_GroundType>,hp:float\n1,Star,5\n2,Star,much",
       R"(GroundData, column "hp:float": "much" in row 2)"},
      {"index:int,type:Enum<E_GroundType>\n1,star", R"("star" in row 1 is no Enum<E_GroundType>)"},
      {"index:int,type:Enum<E_GroundType>\n,Star", R"("" in row 1 is no int)"},
      {"index:int,type:Enum<E_GameMode>\n1,None", "its field takes Enum<E_GroundType>"},
      {"index\n1", "names no type"},
      {"a:int,b:int,c:int,d:int", R"(column "d:int": the row has no field)"},
      {"index:int\n4\n4", "GroundData has two rows with index 4"},
  };
  // No sheet below has a row 42, so finding it after each failure shows that the old rows were
  // kept.
  ReplaceRows<GroundData>({{.index = 42}});
  for (const auto& [csv, message] : cases) {
    ReplaceSheet("GroundData", csv);
    EXPECT_THAT([&] { Finish(TableLoader::LoadAll()); }, ThrowsMessage<std::exception>(HasSubstr(message)));
    EXPECT_TRUE(GroundData::GroundDataMap.contains(42));
  }
}

TEST_F(TableLoaderTest, AFileThatCannotBeDecodedEndsTheLoad) {
  for (const char* text : {"", "{\"jsonObject\": {", "[]", "{\"jsonObject\": {}}",
                           R"({"jsonObject": {"StageData": {"index:int": [1]}}})"}) {
    SafeFile::Write(TableLoader::GameDataFile(), text);
    EXPECT_THROW(Finish(TableLoader::LoadAll()), std::runtime_error) << text;
  }
}

TEST_F(TableLoaderTest, MalformedCsvNamesItsLine) {
  for (const char* text : {"a,b\n1,2\n3", "a\n\n\"open", "a\n1\n\"x\"y"}) {
    EXPECT_THAT([&] { Sheet::FromCsv(text); }, ThrowsMessage<std::runtime_error>(HasSubstr("line 3"))) << text;
  }
}

TEST_F(TableLoaderTest, RowsWrittenToTheSheetsAreReadBack) {
  SafeFile::Write(assets.Path() / "Foes.csv",
                  "index:int,hp:float,delay:float,key:string,on_ground:bool\n1,5,1,Old,no\n");
  CsvSheetService service;
  LiveSheets sheets(service, {.spreadSheetID = assets.Path(), .sheetIDs = {{"EnemyData", "Foes"}}});
  const EnemyData odd{1, 0.1f, 2.5f, "a \"quoted\", two-line\nkey", true};
  std::vector<bool> added;
  for (const EnemyData& row : {odd, EnemyData{.index = 2}})
    sheets.Write(row, [&](bool isNew) { added.push_back(isNew); });
  // Index 1 is already in the sheet and is overwritten; index 2 is appended.
  EXPECT_THAT(added, ElementsAre(false, true));

  {
    const LogCapture log;
    sheets.LoadFromGoogle<EnemyData>([](const auto&) { FAIL(); }, true);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no sheet EnemyData")));
  }
  // Writing goes by the configured sheet name, Foes, but reading looks for the table's own name,
  // so the load finds the file only once it is renamed.
  std::filesystem::rename(assets.Path() / "Foes.csv", assets.Path() / "EnemyData.csv");
  sheets.LoadFromGoogle<EnemyData>({}, true);
  EXPECT_EQ(EnemyData::EnemyDataList.size(), 2u);
  EXPECT_EQ(EnemyData::EnemyDataMap.at(1).Columns(), odd.Columns());
}

TEST_F(TableLoaderTest, KeyedTablesComeFromTheirOwnAssetAndKeepTheFirstRowOfAKey) {
  using namespace Halvorn;
  Finish(Tables::Create());
  CrossPromotionInfo games = *Tables::Instance()->GetTable<CrossPromotionInfo>();
  // The table was copied, so the lookup must lead into the copy's own list and not the original's.
  EXPECT_EQ(games.GetData(1002), &games.DataList.at(1));

  // Both rows now have the key 1001: the first keeps it, and the second can no longer be reached
  // by 1002.
  games.FirstKey[1] = "1001";
  games.Load();
  EXPECT_EQ(games.GetData(1001)->name, "Velkaro");
  EXPECT_EQ(games.GetData(1002), nullptr);
}

}  // namespace
}  // namespace velkaro

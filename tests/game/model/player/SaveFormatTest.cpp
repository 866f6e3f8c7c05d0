/*
 * Checks that a player's UserData survives being written as JSON by SerializeUserData and read
 * back by ParseUserData, and that saves no play could produce are refused or mended. FullRecord
 * supplies a richly filled record for the tests that write first, while RecordWith splices
 * hand-written JSON fields into a new player's save for the tests that start from text. Bad input
 * has two outcomes: an exception when the text is not a record, or a bounded or dropped value
 * together with a warning in the log. The tests that go through the save file put the record or
 * the file in place first and then call Restart to load it.
 */
#include "game/model/player/SaveFormat.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/Json.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using enum E_GearType;
using Json = nlohmann::json;
using SaveFormatTest = ModelTest;

// Gives a different date for each number, so that two date fields swapped on the way would show.
// The extra ticks put a tiny fraction on the second: At(3) is 7 March 2025, 05:06:07 and three
// ticks, which a format that writes whole seconds would lose.
DateTime At(int number) { return DateTime(2025, 3, 4, 5, 6, 7).AddDays(number) + TimeSpan::FromTicks(number); }

const SeasonRecord kSeason{At(1), At(2), true};
const ScaledSeasonRecord kScaledSeason{kSeason, 3, 4, 5, 6};

// The values are positional and follow the order in which the record declares its members. Two
// neighbouring integers can change places without a compile error, so a new member needs its value
// at the matching position. The name with quotes and Korean letters exercises escaping and UTF-8,
// and 5'000'000'000 and 6'000'000'000 do not fit in 32 bits.
EventOneTimeRecord FullEvent() {
  return {kScaledSeason,
          At(3),
          At(4),
          2,
          {1, 2},
          7,
          8,
          9,
          4,
          {3, 1},
          {2},
          {{"Zoë \"the\" 두더지", 5'000'000'000, false}, {"me", 12, true}},
          17,
          6'000'000'000,
          true,
          1,
          11};
}

// The names of the enum brought in here hide equal names of E_GearType from the enclosing
// namespace, so the empty weapon slots below spell out E_GearType::None.
AdventureRecord FullAdventure() {
  using enum E_AdventureObjectType;
  return {kScaledSeason,
          2,
          At(5),
          3,
          true,
          {4, {2, 1, 0, 0, 0}, {Shell, E_GearType::None, Hive, E_GearType::None}, {1.5f, -0.1f}},
          {{7, At(6)}},
          {9, 8},
          {{E_ItemType::Stella_Energy, BigNumber(31)}},
          {{{21, Boss, At(7), At(8)}, 2, true, 0.3f, {3, 4}}},
          {{{22, Planet, At(9), At(10)}, 3, true}},
          {{{23, Alien, At(11), At(12)}, {5, 6}, At(13)}},
          At(14),
          {{30, 1}, {4, 2}, {100, 3}},
          {4},
          22};
}

/// No field has its default, and no ordered map is in the order of its keys.
UserData FullRecord() {
  // A field added to UserData needs a value here that differs from its default, or
  // EveryFieldSurvivesARestart fails. The value must also be one that loading leaves alone,
  // because a later test parses this record and expects it back unchanged: real table indexes, no
  // repeated entries, no date too far ahead. Several numbers are hard to print exactly, such as
  // 1.0 / 3, 0.1f and 0x1p63, which is one more than the largest signed 64-bit integer.
  return {
      .CreatedVersion = "1.2.3",
      .CreatedAt = At(15),
      .UUID = 8'639'999'900'009,
      .Chapter = 2,
      .GameRecordMap = {{E_GameMode::Stage, {3, 4, 0.1f, 77.7f, 5, At(16), 6, {"1_1", "1_2"}, At(17)}}},
      .GuideQuestRecord = {5, 2, true, {2, 1}},
      .CountRecordMap = {{E_RecordCountKeys::HeartBeartCount, 9}},
      .GameSpeed = 1.35f,
      .Inventory = {{E_ItemType::Coin_A, BigNumber(1001.1)},
                    {E_ItemType::Coin_B, BigNumber(1.5, 200)},
                    {E_ItemType::Coin_C, BigNumber(3)},
                    {E_ItemType::Coin_D, BigNumber(0x1p63)}},
      .Gears = {{Saw, {Saw, 3, 4}}, {Worker, {Worker, 1, 2}}},
      .NewGearList = {Missile},
      .DiggerList = {{2, 12, 4, 50, true, true}, {1, 3, 1, 7, false, false}},
      .DiggerSlotCount = 3,
      .PlanetWeapons = {{Shell, {Shell, 10, 5}}, {Hive, {Hive, 1, 2}}},
      .equipedPlanetWeapon = Hive,
      .PlanetWeaponQuestLevel = 4,
      .BoardModuleList = {{"aB3dE6gH", 103, 12, true}},
      .EquippedBoardModule = {{E_BoardModulePartsType::Weapon_R, "aB3dE6gH"}, {E_BoardModulePartsType::Machine, ""}},
      .RandomSeeds = {INT32_MIN, 0, INT32_MAX},
      .SlotMachineUseCount = 61,
      .OfflineRewardDate = At(18),
      .DropDateCoinB = At(19),
      .DropCountCoinB = 2,
      .OfferwallEnterDate = At(20),
      .OfferwallUnspent = {{.Id = "1-2-3", .Amount = 40}},
      .OfferwallSpendCount = 7,
      .FreeCashRewardDate = At(32),
      .InhouseRewardList = {"other"},
      .PurchaseList = {{2001, 3, At(21)}},
      .PackageOpenDateMap = {{200001, At(22)}},
      .IsAdSkipPackageShown = true,
      .IsClaimedFirstPurchaseReward = true,
      .AdRewardRecordMap = {{E_AdReward::Ad_Worker, {2, E_AdReward::Ad_Worker, At(23)}}},
      .AdWatchRecord = {1, 2, At(24), At(25)},
      .IsFirstSetNextInterstitialAdTime = false,
      .Ad_SlotMachineJackpotShownDate = At(26),
      .HighestAdRevenue = 0.1,
      .HighestAdRevenueAllTime = 1.0 / 3,
      .IsFirstEcpmEventSent = true,
      .EventOneTimeRecord = FullEvent(),
      .AdventureRecord = FullAdventure(),
      .AdventurePassRecord = AdventurePassRecord{kSeason, E_PassPurchaseType::Master, 1, 13, 40, {1}, {2}, {3}},
      .CrystalEventRecord = CrystalEventRecord{kSeason, At(27), 3, 44},
      .EventRankingUserTag = "#NL_abc123",
      .IsChangeRankingUserTag = true,
      .IsRecieveFreePlanetCoin = true,
      .IsFirstDropPlanetCoin = false,
      .IsRecieveFreeReborn = true,
      .IsRecieveFreeWarpCard = true,
      .IsFirstPullDigger = false,
      .IsRecieveFirstAdventureReward = true,
      .StageStartDate = At(28),
      .StageStartDateBefroeClear = At(29),
      .StageTryCount = 3,
      .TotalStageClearSecond = 7'000'000'000,
      .LevelStartDate = At(30),
      .LevelStartDateBefroeClear = At(31),
      .LevelTryCount = 2,
      .TotalLevelClearSecond = 99};
}

TEST_F(SaveFormatTest, EveryFieldSurvivesARestart) {
  // Comparing a default record with the full one guards the test itself: a field that FullRecord
  // leaves at its default would pass the restart even if it were never saved. The loop sees
  // top-level fields, so a nested part counts as tested once anything inside it differs.
  const Json defaults = Json::parse(SerializeUserData({}));
  const Json full = Json::parse(SerializeUserData(FullRecord()));
  for (const auto& [field, value] : defaults.items()) EXPECT_NE(full.at(field), value) << field << " is not tested";

  // Save writes the live record and Restart loads it again, so the comparison below covers the
  // file as well as the text. On failure the JSON diff names the fields that changed instead of
  // printing two whole records.
  Record() = FullRecord();
  Player().Save(true);
  Restart();
  EXPECT_TRUE(Record() == FullRecord()) << Json::diff(full, Json::parse(SerializeUserData(Record())));
}

TEST_F(SaveFormatTest, TheTextIsTheCompactFormThatJsonItselfWouldGiveTheRecord) {
  UserData odd = FullRecord();
  odd.CreatedVersion = "a\ttab, a\nline, \x01, a back\\slash, \"quotes\", \x7F";
  // These are the first two bytes of a three-byte UTF-8 character. The parser throws on broken
  // UTF-8, so the writer has to put something valid in their place or the parse below fails.
  odd.EventRankingUserTag = "cut short: \xE2\x82";
  odd.InhouseRewardList = {"", "Zoë", "두더지"};
  // This number and 1e300 are written with an exponent, whose form has to match the library's, as
  // in 1e+300.
  odd.GameSpeed = 1e-7f;
  odd.HighestAdRevenue = 1e300;
  // The sign of zero is easily lost: written as -0, it would be read as an integer and come back
  // as 0, which differs from the text.
  odd.HighestAdRevenueAllTime = -0.0;
  odd.GameRecordMap[E_GameMode::Stage].BestRecord = 3.0f;
  odd.Inventory[E_ItemType::Coin_A] = BigNumber(-2);
  for (const UserData& record : {UserData{}, FullRecord(), odd}) {
    const std::string text = SerializeUserData(record);
    // ordered_json keeps the keys in the order of the text. The plain Json type sorts them, so its
    // output would differ from the text even where the writer is right.
    EXPECT_EQ(JsonText(nlohmann::ordered_json::parse(text)), text);
  }
  EXPECT_TRUE(ParseUserData(SerializeUserData(odd)).CreatedVersion == odd.CreatedVersion);
}

/// Every field of what was written arrives in what was loaded; fields added since may come too.
void ExpectArrived(const Json& written, const Json& loaded, const std::string& path = "") {
  // Objects are walked by the keys of the written side, so extra keys on the loaded side pass at
  // any depth. Arrays of equal length are compared element by element; a different length or type
  // falls through to the plain comparison. For written {"a":[{"b":1}]}, a loaded
  // {"a":[{"b":1,"c":2}]} passes, while {"a":[]} fails with the path /a.
  if (written.is_object() && loaded.is_object()) {
    for (const auto& [key, value] : written.items()) {
      if (loaded.contains(key)) {
        ExpectArrived(value, loaded.at(key), path + "/" + key);
      } else {
        // ADD_FAILURE does not stop the walk, so one run reports all the lost fields.
        ADD_FAILURE() << path << "/" << key << " did not arrive";
      }
    }
  } else if (written.is_array() && loaded.is_array() && written.size() == loaded.size()) {
    for (size_t i = 0; i < written.size(); ++i) ExpectArrived(written[i], loaded[i], fmt::format("{}/{}", path, i));
  } else {
    EXPECT_EQ(loaded, written) << path;
  }
}

TEST_F(SaveFormatTest, EveryFieldOfTheGoldenSaveArrives) {
  // Written from FullRecord() by the version of December 2026, and never again: a member renamed since then no
  // longer finds its field in an old save, and fails here.
  const std::filesystem::path golden = std::filesystem::path(VELKARO_SOURCE_DIR) / "tests/game/model/player";
  // The copy replaces any save.dat in the test's folder and has to come before Restart, which
  // reads that file.
  std::filesystem::copy_file(golden / "golden_save.dat", folder.Path() / "save.dat",
                             std::filesystem::copy_options::overwrite_existing);
  // The clock is moved before loading because the limit on future dates counts from the present: 1
  // December 2026 plus 22 days is the 23 December expected below.
  SkipTo(DateTime(2026, 12, 1));
  Restart();
  Json written = Json::parse(std::ifstream(golden / "golden_save.json"));
  // Its free-cash day was the end of time, which no play writes: it comes as the furthest day that the game waits for.
  ASSERT_EQ(written["FreeCashRewardDate"], "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(Record().FreeCashRewardDate, DateTime(2026, 12, 23));
  // This field was changed on purpose by the load and has been checked above, so it is taken out
  // before the comparison with the golden text.
  written.erase("FreeCashRewardDate");
  ExpectArrived(written, Json::parse(SerializeUserData(Record())));
}

/// The record of a new player with these fields in place of its own: a later key of a JSON object wins.
/// A new player's record with the fields in place of its own, since a save that holds a key twice is refused.
std::string RecordWith(std::string_view fields) {
  // Works on text: for a record {"A":1,"B":2} and the fields "B": 7, the B of the new player is
  // erased and the result is {"A":1,"B": 7}. The fields stay exactly as the caller wrote them, so
  // they may hold repeated keys or broken values that a JSON object could not carry.
  const nlohmann::ordered_json newPlayer = nlohmann::ordered_json::parse(SerializeUserData({}));
  // Erasing happens in a copy, because erasing from the object being walked would invalidate the
  // loop's iterators.
  nlohmann::ordered_json record = newPlayer;
  for (const auto& [name, value] : newPlayer.items()) {
    // The name is searched for with its quotes and a colon directly after it, at any depth of the
    // fields. Callers must therefore write no space before the colon, and a nested key spelled
    // like a top-level field would remove that field too.
    if (fields.find(fmt::format(R"("{}":)", name)) != std::string_view::npos) record.erase(name);
  }
  std::string text = record.dump();
  // Drops the closing brace so that the fields can follow a comma. The fields must not be empty,
  // since a comma before the last brace is not valid JSON.
  text.pop_back();
  return text + "," + std::string(fields) + "}";
}

TEST_F(SaveFormatTest, FieldsThatASaveLacksKeepTheirDefaults) {
  // The maps of a save replace the default ones instead of being merged into them: the result
  // holds just Dungeon_A and Coin_B. Enum keys are stored as numbers, "2" and "2002" in the text
  // below. A null counts as a missing field, so LastRecord keeps its default, and an unknown field
  // is ignored.
  const UserData expected{.GameRecordMap = {{E_GameMode::Dungeon_A, {.Level = 9}}},
                          .Inventory = {{E_ItemType::Coin_B, BigNumber(1001)}}};
  // A save of an older version lacks the parts added since, and a part may lack fields of its own.
  Json older = Json::parse(RecordWith(R"("GameRecordMap": {"2": {"Level": 9, "LastRecord": null}},
                                         "Inventory": {"2002": 1001}, "FromALaterVersion": 1)"));
  // These two are the parts that a save may lack altogether, as the next test confirms.
  older.erase("OfferwallUnspent");
  older.erase("OfferwallSpendCount");
  EXPECT_TRUE(ParseUserData(older.dump()) == expected);
}

TEST_F(SaveFormatTest, ARecordLackingAnyPartThatEverySaveHasIsRefused) {
  // The full record is used so that its optional parts, such as the adventure and the event, are
  // present and can be removed in turn.
  const Json whole = Json::parse(SerializeUserData(FullRecord()));
  for (const auto& [part, value] : whole.items()) {
    Json lacking = whole;
    lacking.erase(part);
    // A part added to the record later has to join these two names if saves written before it are
    // still to load; otherwise its absence refuses the whole save.
    if (part == "OfferwallUnspent" || part == "OfferwallSpendCount") {
      EXPECT_NO_THROW(ParseUserData(lacking.dump())) << part;
    } else {
      EXPECT_THROW(ParseUserData(lacking.dump()), std::exception) << part;
      // SavedProgress must refuse the same text as ParseUserData, so that a save which cannot be
      // loaded is not measured as progress.
      EXPECT_THROW(SavedProgress(lacking.dump()), std::exception) << part;
    }
  }
}

TEST_F(SaveFormatTest, ARecordInMemoryMeasuresAsFarAsItsSave) {
  const auto stage = [](int chapter, int stageNumber, int level) {
    return UserData{.Chapter = chapter, .GameRecordMap = {{E_GameMode::Stage, {.Stage = stageNumber, .Level = level}}}};
  };
  // Covers records without a Stage entry, where there is no stage or level to read, and numbers
  // outside the range of play. For the last one, both functions must treat a negative stage and
  // values near the 32-bit limit alike, or the same record would measure differently in memory and
  // on disk.
  for (const UserData& record : {UserData{}, stage(0, 1, 1), stage(1, 4, 6), stage(3, 2, 1),
                                 UserData{.Chapter = 2, .GameRecordMap = {{E_GameMode::Dungeon_A, {.Level = 9}}}},
                                 stage(2'000'000'000, -5, 2'000'000'000)}) {
    EXPECT_EQ(RecordProgress(record), SavedProgress(SerializeUserData(record))) << SerializeUserData(record);
  }
  // A later stage outweighs a higher level: stage 5 at level 1 is further than stage 4 at level 6.
  // In the same way a later chapter outweighs both, as the next line shows.
  EXPECT_LT(RecordProgress(stage(1, 4, 6)), RecordProgress(stage(1, 5, 1)));
  EXPECT_LT(RecordProgress(stage(1, 6, 6)), RecordProgress(stage(2, 1, 1)));

  const std::string whole = SerializeUserData(stage(1, 4, 6));
  // White space after the record is allowed, but any other trailing character is not, as the x
  // below shows. A text one character short is refused too, so a save cut off while being written
  // does not count.
  EXPECT_EQ(SavedProgress(whole + " "), RecordProgress(stage(1, 4, 6)));
  for (const std::string& text :
       {std::string(), std::string("[]"), whole + "x", whole.substr(0, whole.size() - 1),
        RecordWith(R"("Chapter": "2")"), RecordWith(R"("Chapter": null)"), RecordWith(R"("Chapter": 3000000000)"),
        RecordWith(R"("GameRecordMap": [])"), RecordWith(R"("GameRecordMap": null)"),
        RecordWith(R"("GameRecordMap": {"1": {"Stage": 2.5}})"),
        RecordWith(R"("x": )" + std::string(100, '[') + std::string(100, ']'))}) {
    // Prints the last 80 characters, because RecordWith puts the fields under test at the end of
    // the text.
    EXPECT_THROW(SavedProgress(text), std::exception) << text.substr(text.size() > 80 ? text.size() - 80 : 0);
  }
}

/// `count` copies of `entry`, then `last`, as a list of the save.
std::string ListOf(int count, std::string_view entry, std::string_view last) {
  // The list has count + 1 elements: ListOf(2, "1", "2") gives [1,1,2]. Passing the last element
  // separately avoids a trailing comma.
  std::string list = "[";
  for (int i = 0; i < count; ++i) fmt::format_to(std::back_inserter(list), "{},", entry);
  return fmt::format("{}{}]", list, last);
}

// A wrong type, a number too large for its field or a day missing from the calendar refuses the
// whole save instead of being mended. 3000000000 exceeds a 32-bit int, 1e300 a float,
// 9223372036854775808 is one past the largest signed 64-bit integer, and six digger slots are more
// than the five that FullAdventure fills.
TEST_F(SaveFormatTest, RefusesWhatIsNotARecord) {
  // A parser or destructor that recursed once per level could exhaust the stack at 200'000 levels
  // and crash, which no EXPECT_THROW can catch. The loader has to give up with an exception well
  // before that.
  const std::string deep = R"({"x":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"y":1})";
  const std::string newPlayer = SerializeUserData({});
  // The index comes from the game's table, so that a list of these entries is refused for its
  // length or its repeated keys and not for an unknown digger.
  const std::string digger = fmt::format(R"({{"Index": {}, "Level": 5, "Grade": 2, "IsUnlock": true}})",
                                         DiggerData::DiggerDataList.front().index);
  std::string manyKeys = R"("PackageOpenDateMap": {)";
  // Counting from 0 to 10'000 inclusive gives 10'001 entries, one more than the 10'000 that the
  // next test sees accepted in a list. The last comma is then overwritten with the closing brace.
  for (int i = 0; i <= 10'000; ++i) fmt::format_to(std::back_inserter(manyKeys), R"("{}": "2026-01-01T00:00:00",)", i);
  manyKeys.back() = '}';
  // Item keys are the enum's numbers, which is why the name Coin_A is refused as a key. The number
  // with a 0 in front is a different JSON key but the same item, so comparing key texts alone
  // would not find that repetition.
  const std::string coin = std::to_string(static_cast<int>(E_ItemType::Coin_A));
  // Each but the first two has every part that a save has, so that it is refused for its own fault.
  for (const std::string& text : std::vector<std::string>{
           "", "[]", RecordWith(R"("Chapter": "2")"), RecordWith(R"("Chapter": 3000000000)"),
           RecordWith(R"("GameSpeed": 1e300)"), RecordWith(R"("CreatedAt": "2026-02-30T00:00:00")"),
           RecordWith(R"("Inventory": {"Coin_A": 1})"),
           RecordWith(R"("AdventureRecord": {"SpaceShip": {"DiggerSlot": [1, 2, 3, 4, 5, 6]}})"),
           RecordWith(R"("UUID": 9223372036854775808)"), RecordWith(R"("x": )" + deep),
           // Longer than any save holds, whatever is dropped from it afterwards.
           RecordWith(R"("DiggerList": )" + ListOf(20'000, R"({"Index": 987654})", digger)),
           RecordWith(R"("DiggerList": )" + ListOf(20'000, digger, digger)),
           RecordWith(R"("RandomSeeds": )" + ListOf(10'000, "1", "2")), RecordWith(manyKeys),
           // One key twice, which no writer makes: as two spellings of a number, or as the same text at any depth.
           RecordWith(R"("Inventory": {")" + coin + R"(": 5, "0)" + coin + R"(": 7})"),
           RecordWith(R"("Inventory": {")" + coin + R"(": 5}, "Inventory": {})"),
           RecordWith(R"("Inventory": {")" + coin + R"(": 5, ")" + coin + R"(": 7})"),
           RecordWith(R"("DiggerList": [], "DiggerList": [])"),
           RecordWith(R"("DiggerList": [)" + digger + "," + digger.substr(0, digger.size() - 1) + R"(, "Level": 1}])"),
           RecordWith(R"("AdventureRecord": {"SpaceShip": {"Level": 1, "Level": 2}})")}) {
    // The new player's part of the text is skipped, so that the message shows the end of the
    // record, where the fault lies.
    EXPECT_THROW(ParseUserData(text), std::exception) << text.substr(std::min(text.size(), newPlayer.size()), 80);
  }
}

TEST_F(SaveFormatTest, WhatPlayCouldNotProduceIsBoundedOrDroppedAndLogged) {
  const std::string coin = std::to_string(static_cast<int>(E_ItemType::Coin_A));
  const std::string crystal = std::to_string(static_cast<int>(E_ItemType::Crystal));
  // With the extra last element this makes exactly 10'000 entries, the greatest length that is
  // still accepted.
  const std::string longest = ListOf(9'999, "1", "1");
  const struct {
    std::string fields;
    std::function<bool(const UserData&)> holds;
  } cases[] = {
      {R"("Inventory": {")" + coin + R"(": -5, ")" + crystal + R"(": "1e+999999"})",
       [&](const UserData& record) {
         // A negative amount becomes 0, and an exponent of 999999 is brought down to 1000.
         return record.Inventory.at(E_ItemType::Coin_A) == 0 &&
                record.Inventory.at(E_ItemType::Crystal) == BigNumber(1, 1000);
       }},
      {R"("Inventory": {")" + coin + R"(": 5, "987654": 1})",
       [](const UserData& record) {
         // An item that the game does not know is dropped alone; the known one beside it keeps its
         // amount.
         return record.Inventory == std::map<E_ItemType, BigNumber>{{E_ItemType::Coin_A, BigNumber(5)}};
       }},
      {R"("Inventory": {}, "CountRecordMap": {"0": -3, "987654": 2}, "equipedPlanetWeapon": 987654)",
       [](const UserData& record) {
         // The negative count is raised to 0 and the unknown key dropped. An unknown equipped
         // weapon cannot be dropped from a single field, so it becomes None.
         return record.CountRecordMap == std::map<E_RecordCountKeys, int>{{E_RecordCountKeys::AdWatchCount, 0}} &&
                record.equipedPlanetWeapon == E_GearType::None;
       }},
      {R"("Inventory": {}, "CreatedVersion": ")" + std::string(10 << 20, 'x') + '"',
       [](const UserData& record) { return record.CreatedVersion.size() <= 1024; }},
      {R"("Inventory": {}, "RandomSeeds": )" + longest + R"(, "DiggerList": )" +
           ListOf(9'999, R"({"Index": 987654})", "{}"),
       [](const UserData& record) { return record.RandomSeeds.size() == 10'000 && record.DiggerList.empty(); }},
      {R"("Inventory": {}, "StageTryCount": -4, "TotalStageClearSecond": 9223372036854775807)",
       [](const UserData& record) {
         // Keeping the seconds below 2^50 leaves ample room to add to the total, where the saved
         // maximum would overflow at the next second.
         return record.StageTryCount == 0 && record.TotalStageClearSecond < (std::int64_t{1} << 50);
       }},
  };
  for (const auto& c : cases) {
    // The warnings gather across loads, so they are cleared to make sure that this case logs one
    // of its own.
    log.warnings.clear();
    const UserData record = ParseUserData(RecordWith(c.fields));
    EXPECT_TRUE(c.holds(record)) << c.fields.substr(0, 120);
    EXPECT_FALSE(log.warnings.empty()) << c.fields.substr(0, 120);
  }
}

TEST_F(SaveFormatTest, ADateFurtherAheadThanAnyWaitOfTheGameIsBroughtToTheFurthestOneAndOthersAreKept) {
  // An adventure season's 21 days, to the daily reset after them, is the longest that play dates ahead.
  const DateTime now = TimeSystem::GetCurTime();
  const DateTime furthest = now.AddDays(22);
  const std::string season = R"({"StartDate": "{0}", "EndDate": "{0}", "IsInit": true})";
  // The fields are fmt templates: {0} is where the date goes, and doubled braces stand for single
  // ones in the JSON. The dates function reads back the places that were filled, and its order
  // gives the index printed on failure.
  const struct {
    std::string fields;
    std::function<std::vector<DateTime>(const UserData&)> dates;
  } cases[] = {
      {R"("CreatedAt": "{0}", "FreeCashRewardDate": "{0}",
          "AdWatchRecord": {{"watchDate": "{0}", "nextInterstitalAdTime": "{0}"}},
          "PurchaseList": [{{"Index": 1001, "PurchaseCount": 1, "PurchaseTime": "{0}"}}],
          "PackageOpenDateMap": {{"200001": "{0}"}}, "GameRecordMap": {{"1": {{"EnterDate": "{0}"}}}})",
       [](const UserData& record) {
         return std::vector{record.CreatedAt,
                            record.FreeCashRewardDate,
                            record.AdWatchRecord.watchDate,
                            record.AdWatchRecord.nextInterstitalAdTime,
                            record.PurchaseList.at(0).PurchaseTime,
                            record.PackageOpenDateMap.at(200001),
                            record.GameRecordMap.at(E_GameMode::Stage).EnterDate};
       }},
      {R"("EventOneTimeRecord": {{"StartDate": "{0}", "EndDate": "{0}", "CheckDate": "{0}", "IsInit": true,
              "Season": 1, "StageWhenStarted": 1, "LevelWhenStarted": 1}},
          "CrystalEventRecord": {{"StartDate": "{0}", "EndDate": "{0}", "FreeRewardDate": "{0}", "IsInit": true}},
          "AdventurePassRecord": {{"StartDate": "{0}", "EndDate": "{0}", "IsInit": true, "Level": 1}},
          "AdventureRecord": {{"StartDate": "{0}", "EndDate": "{0}", "IsInit": true, "Season": 1,
              "StageWhenStarted": 1, "LevelWhenStarted": 1, "UnlockedSpace": 1, "CurrentMapIdx": 1,
              "AdventureObjectRecords": [{{"ObjectIdx": 4, "StartDate": "{0}", "EndDate": "{0}"}}]}})",
       [](const UserData& record) {
         const AdventureObjectRecord& found = record.AdventureRecord->AdventureObjectRecords.at(0);
         return std::vector{record.EventOneTimeRecord->StartDate,
                            record.EventOneTimeRecord->EndDate,
                            record.EventOneTimeRecord->CheckDate,
                            record.CrystalEventRecord->StartDate,
                            record.CrystalEventRecord->EndDate,
                            record.CrystalEventRecord->FreeRewardDate,
                            record.AdventurePassRecord->EndDate,
                            record.AdventureRecord->EndDate,
                            record.AdventureRecord->StartDate,
                            found.StartDate,
                            found.EndDate};
       }},
  };
  for (const auto& c : cases) {
    // The third and fourth dates lie close to either side of the limit, so they hold only while
    // the test clock puts the furthest date from 27 January 2026, 11:00:00, up to but not
    // including 28 January 2026, 12:00:01. Moving that clock means moving them too.
    for (const auto& [saved, loaded] :
         std::vector<std::pair<std::string, DateTime>>{{"9999-12-31T23:59:59", furthest},
                                                       {"9999-12-31T23:59:59.9999999", furthest},
                                                       {"2026-01-28T12:00:01", furthest},
                                                       {"2026-01-27T11:00:00", DateTime(2026, 1, 27, 11, 0, 0)},
                                                       {"2025-06-01T00:00:00", DateTime(2025, 6, 1)}}) {
      log.warnings.clear();
      // fmt::runtime is needed because the template is chosen at run time and cannot be checked by
      // the compiler.
      const std::string fields = fmt::format(fmt::runtime(c.fields), saved);
      const std::vector<DateTime> dates = c.dates(ParseUserData(RecordWith(fields)));
      for (std::size_t i = 0; i < dates.size(); ++i) EXPECT_EQ(dates[i], loaded) << saved << " in date " << i;
      // Works in both directions: a date that was brought back must leave a warning, and a date
      // that was kept must leave none.
      EXPECT_EQ(log.warnings.empty(), loaded != furthest) << saved << testing::PrintToString(log.warnings);
    }
  }
  // A mine that has not started says so with the end of time, and only with it.
  EXPECT_EQ(ParseUserData(RecordWith(R"("OfflineRewardDate": "9999-12-31T23:59:59.9999999")")).OfflineRewardDate,
            DateTime::MaxValue());
  // Without its fraction this date is just short of MaxValue, so it is treated as an ordinary date
  // too far ahead.
  EXPECT_EQ(ParseUserData(RecordWith(R"("OfflineRewardDate": "9999-12-31T23:59:59")")).OfflineRewardDate, furthest);
}

TEST_F(SaveFormatTest, ADepthPastEveryGoalIsHeldAtTheDeepestOne) {
  // The limit is taken from the stage table, so the test follows the data when deeper goals are
  // added.
  int deepest = 0;
  for (const StageData& row : StageData::StageDataList) deepest = std::max(deepest, GetGoal(row));
  // 3.4e38 still fits in a float, so it passes the range check of the type and has to be stopped
  // by the limit on depth. Negative depths become 0, and 12.5 shows that a plausible value is
  // untouched.
  for (const auto& [saved, best] : std::vector<std::pair<std::string, float>>{{"1e10", static_cast<float>(deepest)},
                                                                              {"-1e10", 0},
                                                                              {"3.4e38", static_cast<float>(deepest)},
                                                                              {"12.5", 12.5f}}) {
    const UserData record = ParseUserData(RecordWith(fmt::format(
        R"("GameRecordMap": {{"1": {{"BestRecord": {0}, "LastRecord": {0}}}, "2": {{"BestRecord": {0}}}}})", saved)));
    for (const auto& [mode, progress] : record.GameRecordMap) {
      EXPECT_EQ(progress.BestRecord, best) << saved;
      // LastRecord is held more loosely than BestRecord: it may be negative, and up to twice the
      // deepest goal passes here.
      EXPECT_LE(std::abs(progress.LastRecord), 2.0f * deepest) << saved;
    }
  }
}

TEST_F(SaveFormatTest, WhatNoPlayCanMakeIsDroppedAndWhatItCanIsKept) {
  // Indexes are taken from the tables so that the entries are not dropped as unknown. The first
  // case also needs the front and back diggers to differ, since it expects two entries to remain.
  const int digger = DiggerData::DiggerDataList.front().index;
  const int module = BoardModuleData::BoardModuleDataList.front().index;
  const struct {
    std::string fields;
    std::function<bool(const UserData&)> holds;
  } cases[] = {
      // Of repeated entries, the one that play took furthest stays, where the first stood.
      {fmt::format(R"("DiggerList": [{{"Index": {0}, "Level": 0, "IsUnlock": true}}, {{"Index": {1}, "Level": 2}},
                      {{"Index": {0}, "Level": 5, "Grade": 2, "IsUnlock": true}}, {{"Index": {0}, "Level": 9}}])",
                   digger, DiggerData::DiggerDataList.back().index),
       [](const UserData& record) {
         // Level alone does not decide: the entry at level 5, with its grade and unlock, wins over
         // a bare one at level 9. It takes the first place, where the entry at level 0 stood.
         return record.DiggerList.size() == 2 && record.DiggerList[0].Level == 5 && record.DiggerList[0].Grade == 2 &&
                record.DiggerList[1].Level == 2;
       }},
      {fmt::format(R"("BoardModuleList": [{{"Uid": "a", "Index": {0}, "Level": 4}}, {{"Uid": "b", "Index": {0}}},
                      {{"Uid": "a", "Index": {0}, "Level": 7}}, {{"Uid": "a", "Index": {0}, "Level": 2}}])",
                   module),
       [](const UserData& record) {
         // Modules are told apart by Uid, not by Index, so b stays although it shares its index
         // with a. Of the three entries for a, at levels 4, 7 and 2, level 7 remains.
         return record.BoardModuleList.size() == 2 && record.BoardModuleList[0].Level == 7 &&
                record.BoardModuleList[1].Uid == "b";
       }},
      {R"("AdventureRecord": {"AdventurePlanetRecords": [{"ObjectIdx": 4}, {"ObjectIdx": 4, "IsClear": true},
                                                         {"ObjectIdx": 4}],
          "AdventureObjectRecords": [{"ObjectIdx": 6, "EndDate": "2026-01-02T00:00:00"},
                                     {"ObjectIdx": 6, "EndDate": "2026-01-01T00:00:00"}]})",
       [](const UserData& record) {
         const AdventureRecord& adventure = *record.AdventureRecord;
         // For planets the cleared entry wins, wherever it stands in the list. For objects the one
         // with the earlier EndDate wins, here 1 January over 2 January.
         return adventure.AdventurePlanetRecords.size() == 1 && adventure.AdventurePlanetRecords[0].IsClear &&
                adventure.AdventureObjectRecords.size() == 1 &&
                adventure.AdventureObjectRecords[0].EndDate == DateTime(2026, 1, 1, 0, 0, 0);
       }},
      {fmt::format(R"("PurchaseList": [{{"Index": {0}, "PurchaseCount": 1, "PurchaseTime": "2026-01-01T00:00:00"}},
                      {{"Index": {0}, "PurchaseCount": 3, "PurchaseTime": "2026-01-03T00:00:00"}}],
                      "OfferwallUnspent": [{{"Id": "a", "Amount": 0}}, {{"Id": "b", "Amount": 2147483647}},
                                           {{"Id": "b", "Amount": 5}}, {{"Id": "c", "Amount": -4}}])",
                   StoreData::StoreDataList.front().index),
       [](const UserData& record) {
         // Rewards of 0 or less are dropped, and b remains once. Its amount may be at most
         // 1'073'741'823, half the largest int, so that two such amounts still add up without
         // overflow.
         return record.PurchaseList.size() == 1 && record.PurchaseList[0].PurchaseCount == 3 &&
                record.OfferwallUnspent.size() == 1 && record.OfferwallUnspent[0].Id == "b" &&
                record.OfferwallUnspent[0].Amount < std::numeric_limits<int>::max() / 2 + 1;
       }},
      // An element of a fixed list that names nothing empties that element alone.
      {fmt::format(R"("AdventureRecord": {{"SpaceShip": {{"PlanetWeaponSlot": [777, {0}, 99999, {1}]}}}},
                      "PlanetWeapons": {{"{0}": {{"GearType": {0}}}, "{1}": {{"GearType": {1}}}}})",
                   static_cast<int>(Volcano), static_cast<int>(Shell)),
       [](const UserData& record) {
         using enum E_GearType;
         // Unknown weapons turn into None in place. Removing them would shift the remaining
         // weapons into other slots.
         return record.AdventureRecord->SpaceShip.PlanetWeaponSlot == std::array{None, Volcano, None, Shell};
       }},
      {R"("AdventureRecord": {"CompleteQuestList": [4, 4, 5, 4], "SpaceShip": {"LastPosition": {"x": 1e30, "y": 3}},
          "AdventureBossRecords": [{"ObjectIdx": 2, "HpRatio": 7, "LastPosition": {"x": -1e30, "y": 1e30}},
                                   {"ObjectIdx": 3, "HpRatio": -2}, {"ObjectIdx": 2, "HpRatio": 0.5}],
          "AdventureObjectRecords": [{"ObjectIdx": 5, "LastPosition": {"x": 5, "y": -3e38}}]})",
       [](const UserData& record) {
         // The axes are bounded separately: x of 1e30 is brought in while the y of 3 beside it
         // stays. HpRatio is held between 0 and 1, and of the two entries for boss 2 the one with
         // less health is kept, 0.5 against 7. Completed quests 4, 4, 5, 4 become 4, 5.
         const AdventureRecord& adventure = *record.AdventureRecord;
         const auto sane = [](Vec2 at) { return std::abs(at.x) < 100 && std::abs(at.y) < 100; };
         const auto& bosses = adventure.AdventureBossRecords;
         return adventure.CompleteQuestList == std::vector{4, 5} && sane(adventure.SpaceShip.LastPosition) &&
                adventure.SpaceShip.LastPosition.y == 3 && bosses.size() == 2 && bosses[0].HpRatio == 0.5f &&
                bosses[1].HpRatio == 0 && sane(bosses[0].LastPosition) &&
                sane(adventure.AdventureObjectRecords.at(0).LastPosition) &&
                adventure.AdventureObjectRecords[0].LastPosition.x == 5;
       }},
      {R"("AdventurePassRecord": {"RecievedRewards_N": [-1, 2, 2, 0, 3], "RecievedRewards_E": [-2147483648, 1],
          "RecievedRewards_M": [5, 1, 5]})",
       [](const UserData& record) {
         // Numbers below 1 and repetitions are removed and the order of first appearance is kept:
         // -1, 2, 2, 0, 3 becomes 2, 3, and 5, 1, 5 becomes 5, 1 without being sorted.
         const AdventurePassRecord& pass = *record.AdventurePassRecord;
         return pass.RecievedRewards_N == std::vector{2, 3} && pass.RecievedRewards_E == std::vector{1} &&
                pass.RecievedRewards_M == std::vector{5, 1};
       }},
  };
  for (const auto& c : cases) {
    log.warnings.clear();
    const UserData record = ParseUserData(RecordWith(c.fields));
    EXPECT_TRUE(c.holds(record)) << c.fields;
    EXPECT_FALSE(log.warnings.empty()) << c.fields;
  }
  // A save that play made holds none of it, and keeps all it has.
  EXPECT_TRUE(ParseUserData(SerializeUserData(FullRecord())) == FullRecord());
}

/// Everything that indexes a table with what the save holds.
void ApplyTheRules() {
  // The results are ignored, since the caller asks only whether a call throws. The rules read the
  // live player, so the record under test must be in place first. A new rule that looks up a table
  // by a saved number belongs here.
  UserDataSystem& player = GameRoot::UDS();
  for (const GearData& gear : GearData::GearDataList) Balancing::GetGearDamage(gear);
  for (const PlanetWeaponRecord& weapon : player.GetPlanetWeaponList()) {
    Balancing::GetPlanetWeaponLevelUpCost(weapon.Grade, weapon.Level);
  }
  for (const BoardModuleRecord& piece : player.GetUD().BoardModuleList) {
    Balancing::GetBoardModuleValue(piece.Uid);
    Balancing::GetBoardModuleLevelUpCost(piece.Level);
  }
  Balancing::GetEnemyMaxHp(EnemyData::EnemyDataList.front());
  Balancing::GetEarningExp();
  Balancing::GetWorkerMvs();
  Balancing::GetOneTimeBonusValue();
  player.GetEquipDiggerListOnlyS();
  player.GuideQuestRewardAvailable();
  player.GetItemCount(E_ItemType::Adventure_Energy);
  // The pointer is null when there is no event record to give.
  if (EventOneTimeRecord* event = player.GetOneTimeRecord()) event->GetRankList();
}

TEST_F(SaveFormatTest, NoNumberInASaveBreaksTheRules) {
  UserData record = FullRecord();
  // The dates of FullRecord lie in 2025, before the test's present. Moving both ends ahead keeps
  // the event and the adventure from counting as over; loading then brings them to the furthest
  // date allowed.
  record.EventOneTimeRecord->EndDate = record.AdventureRecord->EndDate = DateTime::MaxValue();
  const Json sound = Json::parse(SerializeUserData(record));
  // flatten turns the nested save into one object from JSON pointers to leaves, so that a single
  // loop reaches the numbers at any depth.
  const Json leaves = sound.flatten();
  for (const auto& [pointer, value] : leaves.items()) {
    // Fractions, texts and flags are passed over; enum values are stored as integers and so are
    // included. Map keys are not altered, as they are part of the pointer.
    if (!value.is_number_integer()) continue;
    for (const int number : {INT32_MIN, -1, 77, INT32_MAX}) {
      // A fresh copy for each number means that one value is wrong at a time, and a failure points
      // to it.
      Json forged = sound;
      forged[Json::json_pointer(pointer)] = number;
      // An exception here would end the test as a failure, so any 32-bit integer in one of these
      // places has to be bounded or dropped by the loader, not refused.
      Record() = ParseUserData(forged.dump());
      EXPECT_NO_THROW(ApplyTheRules()) << pointer << " = " << number;
    }
  }
}

}  // namespace
}  // namespace velkaro

/*
 * Checks how the player's record reaches the disk and comes back. A test changes the live record,
 * saves it through Player(), the engine's pause and quit signals or the timed save, then reads the
 * files, popups and logged errors. Two files work as a pair: a write moves the last save into the
 * previous one, and a load falls back on that when the newer file can't be used. Files are spoilt
 * in two ways: overwriting raw bytes, or storing odd content through the save store, which leaves
 * the checksum right. Ticks matter, since a frame makes one ordinary write and popups wait for the
 * lobby.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "base/SafeFile.h"
#include "game/model/player/EtcManager.h"
#include "game/model/player/SaveFormat.h"
#include "support/ModelTest.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class SavingTest : public ModelTest {
 protected:
  // Tests that call Restart() and then expect a popup or a timed save have to call Init() again
  // themselves.
  SavingTest() { EtcManager::Instance().Init(); }

  std::filesystem::path File() { return platform->GetSaveStore().File(); }
  std::filesystem::path PreviousFile() { return platform->GetSaveStore().PreviousFile(); }
  // Binary mode keeps a newline as one byte on Windows too, so lengths and checksums over the
  // bytes still fit. The stream is a temporary, so the file is flushed and closed before the
  // function returns and can be read at once.
  static void Overwrite(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // Decodes the file itself and doesn't look at the live record, which may already be ahead of the
  // disk. The file must be there and readable, because the result of Read is dereferenced
  // unchecked.
  static int ChapterIn(const std::filesystem::path& file) {
    return ParseUserData(SaveStore::Decode(*SafeFile::Read(file)).at("UserData")).Chapter;
  }
  int ChapterOnDisk() { return ChapterIn(File()); }
  // With withFile false the record is handed over but no write is asked for; it reaches the disk
  // only with a write that is already due.
  static void SaveChapter(int chapter, bool withFile = true) {
    Record().Chapter = chapter;
    Player().Save(withFile);
  }
};

// The test doesn't ask for a save itself, so the UUID found again after Restart() shows that the
// new record was written unasked.
TEST_F(SavingTest, ANewPlayerIsSavedAtOnceAndRecognisedNextTime) {
  const UserData first = Record();
  EXPECT_TRUE(GameRoot::Instance().IsNewUser);
  EXPECT_EQ(Count(E_ItemType::Coin_A), 100);
  EXPECT_THAT(analytics->names, ElementsAre("install", "launch"));

  Restart();
  Tick();
  EXPECT_FALSE(GameRoot::Instance().IsNewUser);
  EXPECT_EQ(Record().UUID, first.UUID);
  EXPECT_EQ(Record().CreatedAt, DateTime(2026, 1, 5, 12, 0, 0));
  // An install is reported for a new player only; a known one sends just the launch.
  EXPECT_THAT(analytics->names, ElementsAre("launch"));
  EXPECT_EQ(Player().TakeLoadNotice(), std::nullopt);
}

TEST_F(SavingTest, FurtherSavesOfAFrameAreMadeInTheNext) {
  SaveChapter(1);
  SaveChapter(2);
  // Chapter 1 took this frame's write and chapter 2 is waiting for the next. Chapter 3 asks for no
  // write, but replaces what the waiting one will store, so the Tick writes 3 and not 2.
  SaveChapter(3, false);
  EXPECT_EQ(ChapterOnDisk(), 1);
  Tick();
  EXPECT_EQ(ChapterOnDisk(), 3);
  Tick();
  // No write is waiting now, so chapter 4 stays in memory and two more frames leave 3 on disk.
  SaveChapter(4, false);
  Tick(2);
  EXPECT_EQ(ChapterOnDisk(), 3);
}

TEST_F(SavingTest, ThePreviousSaveHoldsOnToTheFurthestRecordWhileLaterOnesHaveComeLessFar) {
  // The Tick in each round gives each chapter a write of its own. When 1 replaces 3, 3 becomes the
  // previous save; when 2 replaces 1, 1 is less far than 3 and so doesn't push it out.
  for (const int chapter : {3, 1, 2}) {
    SaveChapter(chapter);
    Tick();
  }
  EXPECT_EQ(ChapterOnDisk(), 2);
  EXPECT_EQ(ChapterIn(PreviousFile()), 3);
  SaveChapter(4);
  Tick();
  // Chapter 4 has passed 3, so it becomes the previous save once 5 takes its place in the main
  // file.
  SaveChapter(5);
  Tick();
  EXPECT_EQ(ChapterIn(PreviousFile()), 4);
}

TEST_F(SavingTest, PausingAndQuittingAlwaysWriteTheCurrentRecord) {
  SaveChapter(1);
  EtcManager::Instance().SaveGameDataAsync();
  // The frame's write is used up and a background save has been started, so chapter 2 would
  // normally wait. No Tick follows: the pause has to write it before SetPaused returns, and a late
  // background save must not put 1 back.
  SaveChapter(2);
  engine->SetPaused(true);
  EXPECT_EQ(ChapterOnDisk(), 2);
  SaveChapter(3);
  engine->NotifyQuit();
  EXPECT_EQ(ChapterOnDisk(), 3);
}

TEST_F(SavingTest, SavesByItselfOnceAMinute) {
  Record().Chapter = 1;
  // The interval is a minute: nothing is written at 59 seconds, and 1 is on disk at 61. The next
  // write falls between 119 and 121 seconds, which shows that the timer repeats.
  RunFor(59);
  EXPECT_EQ(ChapterOnDisk(), 0);
  RunFor(2);
  Record().Chapter = 2;
  RunFor(58);
  EXPECT_EQ(ChapterOnDisk(), 1);
  RunFor(2);
  EXPECT_EQ(ChapterOnDisk(), 2);
}

TEST_F(SavingTest, NothingIsWrittenWhileSavingIsOff) {
  SaveChapter(1);
  // This save is still waiting when saving is turned off, so it must be dropped along with the
  // timed save, the one on quitting and the direct call.
  SaveChapter(2);
  Player().AutoSaveEnable(false);
  RunFor(61);
  engine->NotifyQuit();
  EXPECT_FALSE(Player().SaveNow());
  EXPECT_EQ(ChapterOnDisk(), 1);
}

TEST_F(SavingTest, AFailedWriteIsLoggedAndLeavesTheLastGoodFile) {
  platform->SetDiskFull(true);
  SaveChapter(1);
  // TakeErrors() also empties the list, so the count of two further down covers only the minute
  // after it.
  EXPECT_EQ(TakeErrors().size(), 1u);
  RunFor(61);
  EXPECT_EQ(TakeErrors().size(), 2u) << "the background save and its retry";
  EXPECT_EQ(ChapterOnDisk(), 0);
}

TEST_F(SavingTest, DamageAtAnyByteFallsBackOnThePreviousSave) {
  Record().Chapter = 1;
  // SaveNow() doesn't wait for a frame, so two calls in a row leave 2 in the main file and 1 in
  // the previous one.
  Player().SaveNow();
  Record().Chapter = 2;
  Player().SaveNow();
  const std::string good = *SafeFile::Read(File());
  const std::string previous = *SafeFile::Read(PreviousFile());

  for (std::size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] ^= 1;
    // Each offset gets two kinds of damage: the file cut off before that byte, which at offset 0
    // is an empty file, and the whole file with the lowest bit of that byte flipped.
    for (const std::string& damaged : {good.substr(0, at), changed}) {
      Overwrite(File(), damaged);
      Player().Load();
      ASSERT_EQ(Record().Chapter, 1) << at;
      // Loading the previous save must not alter it, since it is the last good copy while the main
      // file is damaged.
      ASSERT_EQ(SafeFile::Read(PreviousFile()), previous) << at;
      const std::string setAside = File().string() + ".damaged-1";
      ASSERT_EQ(SafeFile::Read(setAside), damaged) << at;
      // The damaged file is kept under a numbered name. Removing it lets each round expect the
      // same number.
      std::filesystem::remove(setAside);
    }
  }
  EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered");
}

TEST_F(SavingTest, WithNoUsableFileANewGameStartsAndTheLobbySaysSoOnce) {
  // The store writes this with a fitting checksum, so only reading the record can show that
  // Chapter is no number. The previous file fails in the other way, as plain noise, and two
  // warnings are expected for the two files.
  platform->GetSaveStore().Set("UserData", R"({"Chapter": "intact file, senseless record"})");
  platform->GetSaveStore().WriteFile();
  Overwrite(PreviousFile(), "noise");
  Restart();
  EtcManager::Instance().Init();
  EXPECT_EQ(Count(E_ItemType::Coin_A), 100);
  EXPECT_EQ(log.warnings.size(), 2u);

  Tick();
  EXPECT_TRUE(screens->IsEmpty());
  // The message waits until the lobby is showing; the Tick before it opened nothing. Once accepted
  // it doesn't return.
  PretendScene("LobbyScene");
  Tick();
  EXPECT_EQ(screens->popups.at(0).text, Term("AlertMsg/Msg_Save_Lost"));
  screens->Accept();
  Tick();
  EXPECT_TRUE(screens->IsEmpty());
}

TEST_F(SavingTest, EachCauseOfAFailedSaveIsToldOnceAndSoIsTheFirstSaveThatSucceedsAfterIt) {
  // Calling set with true puts the obstacle up and with false takes it away. The reason is a part
  // of the text that the popup must contain.
  struct Cause {
    const char* name;
    std::function<void(bool)> set;
    std::string reason;
  };
  const auto folderAt = [this](std::string name) {
    // The inner lambda holds its own copy of the name, because it outlives the call that made it.
    return [this, name](bool isSet) {
      const std::filesystem::path path = folder.Path() / name;
      // What stands at the path goes first in both directions: create_directories fails where a
      // plain file is in the way. The inner folder keeps the outer one from being empty, so it
      // can't be removed or replaced like an empty one.
      std::filesystem::remove_all(path);
      if (isSet) std::filesystem::create_directories(path / "in the way");
    };
  };
  const std::vector<Cause> causes{
      {"disk full", [this](bool isSet) { platform->SetDiskFull(isSet); }, "the disk is full"},
      {"read-only", [this](bool isSet) { platform->SetReadOnly(isSet); }, "not allowed"},
      {"folder at the temporary file", folderAt("save.dat.tmp"), "a folder stands"},
      {"folder at the save file", folderAt("save.dat"), "a folder stands"},
  };
  PretendScene("LobbyScene");
  // The chapter runs on through all the causes, three steps a round, so the rounds end with 4, 7,
  // 10 and 13 on disk and an old file can't pass for the new save.
  for (int chapter = 1; const Cause& cause : causes) {
    SCOPED_TRACE(cause.name);
    // The round before may have removed the save file along with its folder, so each cause starts
    // from a fresh save.
    Player().SaveNow();
    cause.set(true);
    SaveChapter(++chapter);
    Tick(2);
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_THAT(screens->popups[0].text, testing::HasSubstr(folder.Path().string()));
    EXPECT_THAT(screens->popups[0].text, testing::HasSubstr(cause.reason));
    screens->Accept();
    // The same cause now fails through an ordinary save, a direct one and the timed one. Errors
    // are still logged, but no second popup may open.
    SaveChapter(++chapter);
    EtcManager::Instance().SaveGameDataSync();
    RunFor(61);
    EXPECT_TRUE(screens->IsEmpty()) << "told twice";
    EXPECT_FALSE(TakeErrors().empty());

    cause.set(false);
    SaveChapter(++chapter);
    Tick(2);
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_EQ(screens->popups[0].text, Term("AlertMsg/Msg_Save_Resumed"));
    screens->Accept();
    EXPECT_EQ(ChapterOnDisk(), chapter);
  }
}

TEST_F(SavingTest, AFolderWhereThePreviousSaveBelongsStopsNoSaveAndThePlayerIsToldOnce) {
  for (const std::string name : {"save.previous.dat", "save.previous.dat.tmp"}) {
    SCOPED_TRACE(name);
    // A new start for each name, so that what the player was told in the first round doesn't
    // silence the second.
    Restart();
    EtcManager::Instance().Init();
    PretendScene("LobbyScene");
    Player().SaveNow();
    // A file left at this place would make creating the folder fail.
    std::filesystem::remove(PreviousFile());
    std::filesystem::create_directories(folder.Path() / name / "in the way");
    SaveChapter(1);
    Tick(2);
    // The newest record is written although the older copy can't be kept; the popup only warns
    // that there is no earlier save to fall back on.
    EXPECT_EQ(ChapterOnDisk(), 1);
    ASSERT_EQ(screens->popups.size(), 1u);
    EXPECT_THAT(screens->popups[0].text, testing::HasSubstr(folder.Path().string()));
    EXPECT_THAT(screens->popups[0].text, testing::HasSubstr("a folder stands"));
    EXPECT_THAT(screens->popups[0].text, testing::HasSubstr("no earlier one"));
    screens->Accept();

    SaveChapter(2);
    EtcManager::Instance().SaveGameDataSync();
    RunFor(61);
    EXPECT_TRUE(screens->IsEmpty()) << "told twice";
    EXPECT_EQ(ChapterOnDisk(), 2);
    EXPECT_TRUE(Player().KeepsPurchases());
    std::filesystem::remove_all(folder.Path() / name);
  }
}

TEST_F(SavingTest, ARecordWhoseChecksumHoldsButWhosePartsAreMissingIsDamage) {
  Record().Chapter = 2;
  Player().SaveNow();
  const std::string whole = SerializeUserData(Record());
  // A null pointer removes the part altogether, while the text "null" leaves the key with a JSON
  // null as its value. Both have to count as damage.
  const auto without = [&](const std::string& part, const char* instead) {
    nlohmann::json json = nlohmann::json::parse(whole);
    if (instead) {
      json[part] = nlohmann::json::parse(instead);
    } else {
      json.erase(part);
    }
    return json.dump();
  };
  for (const std::string& content :
       {std::string("{}"), std::string("[]"), without("GameRecordMap", nullptr), without("Inventory", "null"),
        without("Chapter", nullptr), without("GameRecordMap", "null"), without("DiggerList", "null")}) {
    // Writing through the store makes length and checksum fit, so only the check of the record's
    // parts can refuse it. The write also moves the good file with chapter 2 into the previous
    // place, from where it is loaded.
    platform->GetSaveStore().Set("UserData", content);
    platform->GetSaveStore().WriteFile();
    Restart();
    ASSERT_EQ(Record().Chapter, 2) << content;
    EXPECT_FALSE(GameRoot::Instance().IsNewUser);
    EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered");
    // remove() returns true only if the file was there, so this checks that the damaged file was
    // set aside and clears the name for the next round.
    ASSERT_TRUE(std::filesystem::remove(File().string() + ".damaged-1")) << content;
  }
}

TEST_F(SavingTest, AKeyWrittenTwiceAtAnyDepthIsDamageAndThePreviousRecordLoads) {
  Record().Chapter = 2;
  // Crystal and a digger give the record something to lose: a reader that kept the second, empty
  // copy of a key would drop them silently.
  Player().AddItem(E_ItemType::Crystal, 40);
  Player().AddDigger(DiggerData::DiggerDataList.front().index, 1);
  Player().SaveNow();
  const UserData saved = Record();
  const std::string whole = SerializeUserData(saved);
  // A key written once more where the text names `after`: the record's last part, or the first field of a part.
  const auto twice = [&](std::string_view after, std::string_view repeated) {
    std::string text = whole;
    // With an empty `after`, the text goes in before the closing brace, as the last part of the
    // record. Otherwise it goes right behind the text found, so it ends in a comma to stay valid
    // JSON.
    const std::size_t found = after.empty() ? text.size() - 1 : text.find(after);
    EXPECT_NE(found, std::string::npos) << after;
    return text.insert(found + after.size(), repeated);
  };
  for (const std::string& content :
       {twice("", R"(,"Inventory":{})"), twice("", R"(,"DiggerList":[])"),
        twice(R"("AdWatchRecord":{)", R"("rewardAdCount":0,)"), twice(R"("DiggerList":[{)", R"("Level":1,)")}) {
    platform->GetSaveStore().Set("UserData", content);
    platform->GetSaveStore().WriteFile();
    Restart();
    EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered") << content;
    EXPECT_EQ(Record().Chapter, 2);
    EXPECT_EQ(Count(E_ItemType::Crystal), 40);
    EXPECT_EQ(Record().DiggerList.size(), saved.DiggerList.size());
    ASSERT_TRUE(std::filesystem::remove(File().string() + ".damaged-1")) << content;
  }
}

TEST_F(SavingTest, AFileThatHoldsTheRecordTwiceIsDamageAndThePreviousRecordLoads) {
  Record().Chapter = 2;
  Player().AddItem(E_ItemType::Crystal, 40);
  Player().SaveNow();
  // The second save puts the same record into the previous file too, so the fallback has chapter 2
  // and the 40 Crystal.
  Player().SaveNow();
  const std::string whole = SerializeUserData(Record());
  const std::string emptied = SerializeUserData(UserData{});
  // The file's own form, with a checksum that holds: "<length>\n<bytes>\n" for each key and each value.
  const auto file = [](std::initializer_list<std::string_view> records) {
    std::string body;
    for (const std::string_view record : records) body += fmt::format("8\nUserData\n{}\n{}\n", record.size(), record);
    // This is 64-bit FNV-1a: each byte is xored in before the multiplication. Reading the bytes as
    // unsigned char keeps values above 127 from being sign-extended into the hash.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const unsigned char byte : body) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("VELKARO-SAVE-1 {:016x}\n{}", hash, body);
  };
  // Ties the helper to the store's real output. If the file format changes, this fails first,
  // before the doubled files are refused for the wrong reason.
  ASSERT_EQ(file({whole}), platform->GetSaveStore().RawBytes());
  // Both orders are tried, because a reader that takes the first copy and one that takes the last
  // would each pass one of them.
  for (const std::string& content : {file({whole, emptied}), file({emptied, whole})}) {
    Overwrite(File(), content);
    Restart();
    EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered");
    EXPECT_EQ(Record().Chapter, 2);
    EXPECT_EQ(Count(E_ItemType::Crystal), 40);
    EXPECT_EQ(SafeFile::Read(File().string() + ".damaged-1"), content);
    ASSERT_TRUE(std::filesystem::remove(File().string() + ".damaged-1"));
  }
}

TEST_F(SavingTest, ARecordLackingAnyOfItsSectionsGivesWayToTheLastWholeOneWhichBothFilesHoldAfterTheNextStart) {
  // Each section tested below gets some content, so that losing it can be told from a section that
  // was empty anyway.
  Player().AddItem(E_ItemType::Gear_Saw, 1);
  Player().AddItem(E_ItemType::PlanetWeapon_Shell, 1);
  Record().DiggerList = {{.Index = DiggerData::DiggerDataList.front().index, .Level = 3, .Count = 2, .IsUnlock = true}};
  Player().AddBoardModule(BoardModuleData::BoardModuleDataList.front().index);
  Record().EquippedBoardModule[E_BoardModulePartsType::Machine] = Record().BoardModuleList.front().Uid;
  Record().GuideQuestRecord.Index = 4;
  Record().EventOneTimeRecord.emplace().EnterCount = 1;
  Record().AdventureRecord.emplace().IsStartAdventure = true;
  Record().AdventurePassRecord.emplace().Exp = 30;
  Player().SaveNow();
  // The reference is taken from the record after a reload, so what loading itself adjusts is
  // already in it. The save that follows brings both files to the same state.
  Restart();
  Player().SaveNow();
  const nlohmann::json whole = nlohmann::json::parse(SerializeUserData(Record()));
  const auto expectWhole = [&](const std::string& where, const UserData& record) {
    // Parsed JSON is compared by value, so neither spacing nor the order of keys can make two
    // equal sections differ.
    const nlohmann::json now = nlohmann::json::parse(SerializeUserData(record));
    for (const char* part : {"DiggerList", "BoardModuleList", "Gears", "PlanetWeapons", "GuideQuestRecord",
                             "EquippedBoardModule", "EventOneTimeRecord", "AdventureRecord", "AdventurePassRecord"}) {
      EXPECT_EQ(now.at(part), whole.at(part)) << where << ": " << part;
    }
  };

  for (const char* lacking : {"DiggerList", "BoardModuleList", "Gears", "PlanetWeapons", "AdventureRecord",
                              "EventOneTimeRecord", "AdventurePassRecord", "GuideQuestRecord", "EquippedBoardModule"}) {
    SCOPED_TRACE(lacking);
    nlohmann::json damaged = whole;
    damaged.erase(lacking);
    platform->GetSaveStore().Set("UserData", damaged.dump());
    platform->GetSaveStore().WriteFile();
    Restart();
    EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered");
    expectWhole("loaded", Record());
    ASSERT_TRUE(std::filesystem::remove(File().string() + ".damaged-1"));

    // One save would leave the previous file as it was. Saving on both sides of a restart renews
    // both, and the restart shows that the recovered record loads on its own.
    Player().SaveNow();
    Restart();
    Player().SaveNow();
    for (const std::filesystem::path& file : {File(), PreviousFile()}) {
      expectWhole(file.filename().string(), ParseUserData(SaveStore::Decode(*SafeFile::Read(file)).at("UserData")));
    }
  }
}

TEST_F(SavingTest, AListLongerThanAnySaveHoldsGivesWayToTheLastWholeRecordHoweverItBegins) {
  const int digger = DiggerData::DiggerDataList.front().index;
  Record().DiggerList = {{.Index = digger, .Level = 5, .Grade = 2, .Count = 3, .IsUnlock = true}};
  Player().AddBoardModule(BoardModuleData::BoardModuleDataList.front().index);
  Record().PurchaseList = {{StoreData::StoreDataList.front().index, 2, DateTime(2026, 1, 1, 0, 0, 0)}};
  Player().SaveNow();
  Restart();
  Player().SaveNow();
  const nlohmann::json whole = nlohmann::json::parse(SerializeUserData(Record()));
  const struct {
    const char* list;
    // Double braces around a key and a value give an object with one field. The cases are an
    // unknown index, a known index with its other fields absent, and copies of real entries, so
    // what the list begins with must not decide the outcome.
    nlohmann::json junk;
  } cases[] = {
      {"DiggerList", {{"Index", 987654}}},
      {"DiggerList", {{"Index", digger}}},
      {"BoardModuleList", whole["BoardModuleList"][0]},
      {"PurchaseList", whole["PurchaseList"][0]},
  };
  for (const auto& [list, junk] : cases) {
    SCOPED_TRACE(list);
    nlohmann::json damaged = whole;
    nlohmann::json& entries = damaged[list];
    // The junk goes in front, so the player's own entries come last. A reader that simply cut the
    // list at some length would keep the junk and lose them.
    entries.insert(entries.begin(), 20'000, junk);
    platform->GetSaveStore().Set("UserData", damaged.dump());
    platform->GetSaveStore().WriteFile();
    Restart();
    EXPECT_EQ(Player().TakeLoadNotice(), "AlertMsg/Msg_Save_Recovered");
    ASSERT_TRUE(std::filesystem::remove(File().string() + ".damaged-1"));
    Player().SaveNow();
    Restart();
    for (const UserData& record :
         {Record(), ParseUserData(SaveStore::Decode(*SafeFile::Read(PreviousFile())).at("UserData"))}) {
      EXPECT_EQ(nlohmann::json::parse(SerializeUserData(record))[list], whole[list]);
    }
  }
}

TEST_F(SavingTest, ASaveThatMayNotBeReadIsLeftAloneAndThePlayerIsToldWhy) {
  Record().Chapter = 1;
  Player().SaveNow();
  Record().Chapter = 2;
  Player().SaveNow();
  const std::string latest = *SafeFile::Read(File());
  platform->SetUnreadable(File(), true);
  Player().Load();
  EXPECT_EQ(Record().Chapter, 1);
  // The newer save exists but can't be read, and the game runs on chapter 1 from the older one.
  // Saving is refused, because it would replace chapter 2 with older progress; the bytes are
  // compared to show that the file is untouched.
  EXPECT_FALSE(Player().SaveNow());
  EXPECT_EQ(SafeFile::Read(File()), latest);

  PretendScene("LobbyScene");
  Tick();
  ASSERT_EQ(screens->popups.size(), 1u);
  EXPECT_THAT(screens->popups[0].text, testing::HasSubstr(folder.Path().string()));
  EXPECT_THAT(screens->popups[0].text, testing::HasSubstr("not allowed"));
}

}  // namespace
}  // namespace velkaro

/*
 * Runs the desktop platform's services over a temporary folder: preferences, the offerwall's
 * record, settings, localized texts, installed apps and links. A test typically writes a file by
 * hand, builds a DesktopPlatform, Settings or Localization on the folder, and checks what comes
 * back, both through the calls and as files on disk. Prefs() and Online() take no platform, so
 * tests call them while one is alive. A platform holds its folder until it is destroyed, so a test
 * that starts twice must end the first platform before it builds the second. Offerwall answers
 * arrive only as platform.Update is stepped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/LogCapture.h"
#include "base/SafeFile.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/services/Analytics.h"
#include "platform/services/Offerwall.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name(name) {
    // The old value is copied into a string before setenv, which may invalidate the pointer that
    // getenv returned.
    if (const char* old = std::getenv(name)) previous = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (previous) {
      setenv(name, previous->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  // Kept as a pointer and read again in the destructor, so the name must outlive this object;
  // string literals do.
  const char* name;
  // Empty when the variable did not exist, which differs from one set to an empty string: the
  // first is unset again at the end, the second is set back to "".
  std::optional<std::string> previous;
};

struct PlatformTest : testing::Test {
  // Replaces the whole file. The stream is a temporary that closes at the end of the statement, so
  // the text is on disk before the caller builds anything that reads it.
  void WriteFile(const std::string& name, const std::string& text) { std::ofstream(folder.Path() / name) << text; }

  LogCapture log;
  TempFolder folder;
};

TEST_F(PlatformTest, PreferencesKeepTheirTypesAcrossAQuit) {
  {
    // Lives in its own block because the folder refuses a second platform while this one holds it.
    const DesktopPlatform platform(folder.Path());
    Prefs().SetInt("count", -3);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("name", "한");
  }
  const DesktopPlatform platform(folder.Path());
  EXPECT_EQ(Prefs().GetInt("count"), -3);
  EXPECT_EQ(Prefs().GetFloat("volume"), 1);
  EXPECT_EQ(Prefs().GetString("name"), "한");
  // A value of another type counts as absent: "name" holds a string, so the fallback 7 comes back.
  EXPECT_EQ(Prefs().GetInt("name", 7), 7);
}

TEST_F(PlatformTest, NumbersEditedIntoItsPreferencesPastTheirRangeAreHeldAtItsEnds) {
  // Each number is valid JSON but too large for its type: 99999999999 is past the int maximum of
  // 2147483647, and 1e300 fits a double but not a float. They must come back as the nearest finite
  // end, not wrapped around or infinite.
  WriteFile("preferences.json", R"({"count": 99999999999, "few": -99999999999, "volume": 1e300, "quiet": -1e300})");
  DesktopPlatform platform(folder.Path());
  EXPECT_EQ(Prefs().GetInt("count"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs().GetInt("few"), std::numeric_limits<int>::min());
  EXPECT_EQ(Prefs().GetFloat("volume"), std::numeric_limits<float>::max());
  EXPECT_EQ(Prefs().GetFloat("quiet"), -std::numeric_limits<float>::max());
}

TEST_F(PlatformTest, ValuesThatNoPlayWritesAreReadHeldToThoseItCan) {
  // "low" is one below the smallest int and "high" one above the largest, while "text" holds a
  // digit as a string, which is not a number.
  WriteFile("preferences.json",
            R"({"low": -2147483649, "high": 2147483648, "five": 5, "loud": 3.5, "muted": -0.5, "text": "1"})");
  DesktopPlatform platform(folder.Path());
  constexpr int kBets[] = {1, 2, 5, 10};
  EXPECT_EQ(Prefs().GetIntClamped("low", 0, 0, 100), 0);
  EXPECT_EQ(Prefs().GetIntClamped("five", 0, 0, 100), 5);
  // The string "1" is not converted, or this would give 1 instead of the fallback.
  EXPECT_EQ(Prefs().GetIntClamped("text", 7, 0, 100), 7);
  EXPECT_FLOAT_EQ(Prefs().GetFloatClamped("loud", 1, 0, 1), 1);
  EXPECT_FLOAT_EQ(Prefs().GetFloatClamped("muted", 1, 0, 1), 0);
  // Unlike the clamped read, a value outside the range gives the fallback, even one that is itself
  // outside: "high" becomes 0 here, not 6.
  EXPECT_EQ(Prefs().GetIntWithin("high", 0, 1, 6), 0);
  EXPECT_EQ(Prefs().GetIntWithin("five", 0, 1, 6), 5);
  // Only values in the list pass. "low" is not in it and "absent" has no value, so both give the
  // fallback 1, while 5 is listed and stays.
  EXPECT_EQ(Prefs().GetIntAmong("low", 1, kBets), 1);
  EXPECT_EQ(Prefs().GetIntAmong("five", 1, kBets), 5);
  EXPECT_EQ(Prefs().GetIntAmong("absent", 1, kBets), 1);

  // Counting up at the largest int stays there, since one more would overflow.
  EXPECT_EQ(Prefs().CountUp("high"), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs().GetInt("high"), std::numeric_limits<int>::max());
  // From a count far below zero the first step lands on 0, not on -2147483647. The next gives 1,
  // which shows that the 0 was stored.
  EXPECT_EQ(Prefs().CountUp("low"), 0);
  EXPECT_EQ(Prefs().CountUp("low"), 1);
}

/// The balance that the offerwall answers with, once it is connected.
std::optional<int> BalanceOf(DesktopPlatform& platform) {
  std::optional<int> balance;
  Offerwall& offerwall = *Online().offerwall;
  offerwall.SetListener([&balance](const OfferwallEvent& event) {
    if (event.kind == OfferwallEventKind::GetCurrencyBalanceResponse) balance = event.amount;
  });
  offerwall.Connect("", false);
  offerwall.GetCurrencyBalance();
  // The answer comes through Update, so the platform is stepped until it arrives, for at most 600
  // frames of 0.1 seconds, a minute of game time. Without an answer the result stays empty, which
  // no expected balance equals.
  for (int frame = 0; frame < 600 && !balance; ++frame) platform.Update(0.1f);
  return balance;
}

TEST_F(PlatformTest, AnOfferwallRecordThatCannotBeReadIsSetAsideAndNamedOnce) {
  const std::filesystem::path record = folder.Path() / "offerwall.json";
  const std::filesystem::path kept = record.string() + ".damaged-1";
  // Unreadable, or a count that is no whole number the offerwall can hold, or a key that comes twice.
  for (const std::string& text :
       {std::string(), std::string(R"({"balance": 40, "ear)"), std::string("balance=40"),
        std::string(R"({"balance": "40"})"), std::string(R"({"balance": null})"), std::string(R"({"balance": -1})"),
        std::string(R"({"balance": 40, "spent": [7]})"), std::string(R"({"balance": 1e300})"),
        std::string(R"({"balance": 2147483648})"), std::string(R"({"balance": 1.9})"),
        std::string(R"({"balance": "5"})"), std::string(R"({"balance": 40, "earned": 2.9e9})"),
        std::string(R"({"balance": 40, "earned": 40, "balance": 0})")}) {
    WriteFile("offerwall.json", text);
    {
      DesktopPlatform platform(folder.Path());
      // The path is handed out once and then forgotten, so whoever reports the damaged record does
      // so a single time.
      EXPECT_EQ(Online().offerwall->TakeSetAsideRecord(), kept) << text;
      EXPECT_EQ(Online().offerwall->TakeSetAsideRecord(), std::nullopt);
      // Nothing is salvaged from a record with one bad part: {"balance": 40, "spent": [7]} starts
      // at 0, not at 40.
      EXPECT_EQ(BalanceOf(platform), 0) << text;
    }
    EXPECT_EQ(SafeFile::Read(kept), text);
    // Frees the name, so that the next text is set aside as .damaged-1 again and not under a
    // higher number.
    std::filesystem::remove(kept);
  }
  // The ends of the valid range must load: 2147483647 is accepted here, while 2147483648 is set
  // aside above.
  for (const int balance : {0, 40, std::numeric_limits<int>::max()}) {
    // Doubled braces stand for single ones in the format, so 40 gives {"balance": 40, "earned":
    // 40}.
    WriteFile("offerwall.json", fmt::format(R"({{"balance": {}, "earned": {}}})", balance, balance));
    DesktopPlatform platform(folder.Path());
    EXPECT_EQ(Online().offerwall->TakeSetAsideRecord(), std::nullopt);
    EXPECT_EQ(BalanceOf(platform), balance);
    EXPECT_FALSE(std::filesystem::exists(kept));
  }
}

TEST_F(PlatformTest, ALinkPlantedWhereverItWritesLeadsNoWriteOutOfTheFolder) {
  namespace fs = std::filesystem;
  const TempFolder outside;
  const fs::path target = outside.Path() / "target";
  SafeFile::Write(target, "outside");
  WriteFile("offerwall.json", R"({"balance": 40})");
  // Made ahead of the platform, so that a link can already be waiting inside it.
  fs::create_directories(folder.Path() / "events");
  const std::vector<std::string> written{
      "save.dat", "save.previous.dat",     "preferences.json", "offerwall.json", "settings.json",
      "lock",     "events/analytics.jsonl"};
  // A temporary name for the files that are replaced whole, the name itself for those that are added to.
  for (const std::string& name : written) {
    // "save.dat" gets its link at "save.dat.tmp", while "lock" and "events/analytics.jsonl" are
    // links themselves. The ending .jsonl is not .json, so the log counts as a file that is added
    // to.
    const bool isReplaced = name.ends_with(".dat") || name.ends_with(".json");
    fs::create_symlink(target, folder.Path() / (isReplaced ? name + ".tmp" : name));
  }
  {
    DesktopPlatform platform(folder.Path());
    // Two writes are needed: the second moves the first to save.previous.dat, so both save names
    // and their temporary ones are used.
    for (const char* value : {"first", "second"}) {
      platform.GetSaveStore().Set("Key", value);
      platform.GetSaveStore().WriteFile();
    }
    Prefs().SetInt("count", 3);
    Online().analytics->LogEvent("launch", {});
    bool spent = false;
    Offerwall& offerwall = *Online().offerwall;
    offerwall.SetListener([&spent](const OfferwallEvent& event) {
      spent = spent || event.kind == OfferwallEventKind::SpendCurrencyResponse;
    });
    offerwall.Connect("", false);
    offerwall.SpendCurrency(10, "spend");
    for (int frame = 0; frame < 600 && !spent; ++frame) platform.Update(0.1f);
    // Without the answer to the spending, the record might not have been written yet and the
    // checks below would prove nothing.
    ASSERT_TRUE(spent);
  }
  // Read after the platform is gone, so that anything it writes while closing is covered too.
  EXPECT_EQ(SafeFile::Read(target), "outside");
  for (const std::string& name : written) {
    // symlink_status does not follow links, so a link left under the name fails here, as does a
    // file that was never written.
    EXPECT_EQ(fs::symlink_status(folder.Path() / name).type(), fs::file_type::regular) << name;
  }
  // Spending 10 of the 40 leaves 30, which shows that the record was really written and not just
  // skipped because of the link.
  EXPECT_THAT(*SafeFile::Read(folder.Path() / "offerwall.json"), HasSubstr("30"));
}

TEST_F(PlatformTest, RefusesAFolderThatIsInUseOrUnwritable) {
  const DesktopPlatform first(folder.Path());
  EXPECT_THAT([&] { DesktopPlatform second(folder.Path()); }, ThrowsMessage<std::exception>(HasSubstr("in use")));
  // "lock" is a regular file that the first platform made, so no folder can exist below it. This
  // holds even for a user whom permissions do not stop.
  EXPECT_THAT([&] { DesktopPlatform second(folder.Path() / "lock/below"); },
              ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

TEST_F(PlatformTest, ABadSettingIsNamedAndTheOthersHold) {
  // Two entries are bad, a country that is no accepted code and a key that is a number, and one
  // between them is good.
  WriteFile("settings.json", R"({"country": "Holland", "cloud_folder": "/sync", "keys": {"secret": 5}})");
  const Settings settings = Settings::Load(folder.Path() / "settings.json");
  EXPECT_EQ(settings.country, "NL");
  EXPECT_EQ(settings.cloudFolder, "/sync");

  WriteFile("settings.json", "{");
  EXPECT_EQ(Settings::Load(folder.Path() / "settings.json").cloudFolder, "cloud");
  // The match is exact and in order: two warnings from the first load, then one that names the
  // whole file, because "{" cannot be parsed at all.
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("country"), HasSubstr("keys"), HasSubstr("settings.json")));
}

TEST_F(PlatformTest, ASettingsFileLeftEmptyOrUnreadableIsWrittenAgainAndAnEditedOneIsKeptAside) {
  const std::filesystem::path file = folder.Path() / "settings.json";
  // Nothing is taken from a file that cannot be parsed: the second text names DE but lacks its
  // closing brace, so the country is the default NL.
  for (const std::string& text : {std::string(), std::string("{\"country\": \"DE\""), std::string("{\"country\": ")}) {
    std::filesystem::remove(file.string() + ".damaged-1");
    WriteFile("settings.json", text);
    EXPECT_EQ(Settings::Load(file).country, "NL");
    // The second load reads the file that the first one wrote anew.
    EXPECT_EQ(Settings::Load(file).country, "NL");
    EXPECT_THAT(SafeFile::Read(file).value(), HasSubstr("\"country\": \"NL\"")) << text;
    // An empty file holds nothing to keep, so no copy appears; the others are kept byte for byte.
    EXPECT_EQ(SafeFile::Read(file.string() + ".damaged-1"), text.empty() ? std::nullopt : std::optional(text));
  }
}

TEST_F(PlatformTest, TermsFallBackToEnglishAndThenToTheirKey) {
  // A line splits at its first " = ", so A keeps "one = 1" whole. The written \n becomes a line
  // break, the carriage return after B is dropped, and the # inside B's value starts no comment.
  WriteFile("en.txt", "# Heading\nA = one = 1\\ntwo\nB = <color=#fff>b</color>\r\n");
  WriteFile("ko.txt", "A = 하나\n");
  Localization texts(folder.Path(), "fr");
  EXPECT_EQ(texts.Get("A"), "one = 1\ntwo");
  texts.SetLanguage("ko");
  // A comes from Korean, B falls back to English and C to its own key. C is asked for twice, yet
  // the log below holds one error.
  EXPECT_EQ(texts.Get("A") + texts.Get("B") + texts.Get("C") + texts.Get("C"), "하나<color=#fff>b</color>CC");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'C'")));
}

TEST_F(PlatformTest, PutsTextsItGaveOutIntoTheNextLanguage) {
  WriteFile("en.txt", "Name/Coin = Star Coins\nLack = Not enough {0}.\nTime = {0}d {0}h\nOk = OK\n");
  WriteFile("ko.txt", "Name/Coin = 별 코인\nLack = {0}이(가) 부족해요.\nTime = {0}일 {0}시간\nOk = 확인\n");
  Localization texts(folder.Path(), "en");
  const std::string lack = texts.Fill("Lack", {{"{0}", texts.Get("Name/Coin")}});
  // Two arguments with the same name fill its places in order: 02 goes to the days and 05 to the
  // hours.
  const std::string time = texts.Fill("Time", {{"{0}", "02"}, {"{0}", "05"}});
  EXPECT_EQ(time, "02d 05h");

  texts.SetLanguage("ko");
  // "OK" is found by its term alone, though no call asked for it. A filled text must have been
  // given out before: "Not enough 7." fits the pattern of Lack, but was never filled, so it has no
  // translation. In lack, the coin's name inside the sentence changes language as well.
  const struct {
    std::string shown;
    std::optional<std::string> translated;
  } cases[] = {
      {"OK", "확인"},
      {lack, "별 코인이 부족해요."},
      {time, "02일 05시간"},
      {"Not enough 7.", std::nullopt},
      {"Velkaro", std::nullopt},
  };
  for (const auto& [shown, translated] : cases) EXPECT_EQ(texts.Translate(shown), translated) << shown;

  // And back again, from what the last change gave out.
  texts.SetLanguage("en");
  // These Korean texts came from Translate, not from Fill, so its results have to be remembered
  // too.
  EXPECT_EQ(texts.Translate("02일 05시간"), "02d 05h");
  EXPECT_EQ(texts.Translate("확인"), "OK");
}

TEST_F(PlatformTest, ANumberChoosesTheFormOfItsNounAgainInTheNextLanguage) {
  WriteFile("en.txt", "Cart = {0} {0|Crystal|Crystals} in the cart\nLeft = {n}/{0} {n|try|tries}\n");
  WriteFile("ru.txt", "Cart = В вагонетке {0} {0|кристалл|кристалла|кристаллов}\n");
  WriteFile("ko.txt", "Cart = 수레에 크리스탈 {0}개\n");
  Localization texts(folder.Path(), "en");
  EXPECT_EQ(texts.Fill("Cart", {{"{0}", "1"}}), "1 Crystal in the cart");
  // The form follows the place named before the bar: {n} is 3, so "tries", although {0} is 1.
  EXPECT_EQ(texts.Fill("Left", {{"{n}", "3"}, {"{0}", "1"}}), "3/1 tries");
  const std::string five = texts.Fill("Cart", {{"{0}", "5"}});
  EXPECT_EQ(five, "5 Crystals in the cart");

  texts.SetLanguage("ru");
  // Russian chooses by the last digits: 21 ends in 1 and takes the first form, 3 the second, and
  // 1,011 the third because it ends in 11. The comma that groups the digits must not cut the
  // number short at 1.
  const std::string forms[] = {texts.Fill("Cart", {{"{0}", "21"}}), texts.Fill("Cart", {{"{0}", "3"}}),
                               texts.Fill("Cart", {{"{0}", "1,011"}})};
  EXPECT_THAT(forms, ElementsAre("В вагонетке 21 кристалл", "В вагонетке 3 кристалла", "В вагонетке 1,011 кристаллов"));
  EXPECT_EQ(texts.Translate(five), "В вагонетке 5 кристаллов");
  texts.SetLanguage("ko");
  EXPECT_EQ(texts.Fill("Cart", {{"{0}", "1"}}), "수레에 크리스탈 1개");
}

TEST_F(PlatformTest, AKoreanParticleFollowsTheValueThatFillsItsPlace) {
  WriteFile("en.txt", "Lack = Not enough {0}.\nCharge = Charge {0} Energy.\n");
  WriteFile("ko.txt", "Lack = {0}이(가) 부족해요.\nCharge = 에너지 {0}을(를) 충전하세요.\n");
  Localization texts(folder.Path(), "ko");
  // The particle depends on the final sound of the value. 코인 ends in a consonant and takes 이, 에너지
  // in a vowel and takes 가. Digits go by their Korean reading: 50 is 오십 and takes 을, 5 is 오 and
  // takes 를.
  const std::string lacks[] = {texts.Fill("Lack", {{"{0}", "별 코인"}}), texts.Fill("Lack", {{"{0}", "에너지"}}),
                               texts.Fill("Charge", {{"{0}", "50"}}), texts.Fill("Charge", {{"{0}", "5"}})};
  EXPECT_THAT(lacks, ElementsAre("별 코인이 부족해요.", "에너지가 부족해요.", "에너지 50을 충전하세요.",
                                 "에너지 5를 충전하세요."));
  texts.SetLanguage("en");
  const std::string two = texts.Fill("Charge", {{"{0}", "2"}});
  texts.SetLanguage("ko");
  EXPECT_EQ(texts.Translate(two), "에너지 2를 충전하세요.");
}

TEST_F(PlatformTest, FindsAnotherAppOnlyByAWellFormedId) {
  TestPlatformOptions options;
  // The path is listed as installed on purpose: it must still be refused below, which only a check
  // of the id's form can do.
  options.installedApps = {"example.games.wrenlow", "../../bin/sh"};
  TestPlatform platform(options);
  InstalledApps& apps = platform.GetInstalledApps();
  EXPECT_TRUE(apps.IsInstalled("example.games.wrenlow"));
  // The first id is well formed but not installed; the rest are malformed, with no dot, an empty
  // part or a slash.
  for (const char* id : {"example.games.moltbry", "", "../../bin/sh", "wrenlow", "a..b", "a.b/c"}) {
    EXPECT_FALSE(apps.IsInstalled(id)) << id;
  }
  platform.SetAppInstalled("example.games.moltbry", true);
  EXPECT_TRUE(apps.IsInstalled("example.games.moltbry"));
}

TEST_F(PlatformTest, FindsADesktopAppByItsLauncherEntryOrItsProgram) {
  const TempFolder home;
  std::filesystem::create_directories(home.Path() / "share/applications");
  std::filesystem::create_directories(home.Path() / "bin");
  SafeFile::Write(home.Path() / "share/applications/example.games.moltbry.desktop", "[Desktop Entry]\n");
  // A program is looked up by the last part of the id, so example.games.quorrel finds "quorrel",
  // and it must be executable, which "tessaway" is not.
  SafeFile::Write(home.Path() / "bin/quorrel", "#!/bin/sh\n");
  std::filesystem::permissions(home.Path() / "bin/quorrel", std::filesystem::perms::owner_all);
  SafeFile::Write(home.Path() / "bin/tessaway", "not a program");

  const ScopedVariable data("XDG_DATA_HOME", (home.Path() / "share").string());
  // Points at a folder that does not exist, so that launcher entries of the machine running the
  // test cannot count.
  const ScopedVariable dirs("XDG_DATA_DIRS", (home.Path() / "none").string());
  const ScopedVariable path("PATH", (home.Path() / "bin").string());
  DesktopApps apps;
  EXPECT_TRUE(apps.IsInstalled("example.games.moltbry"));
  EXPECT_TRUE(apps.IsInstalled("example.games.quorrel"));
  EXPECT_FALSE(apps.IsInstalled("example.games.tessaway"));
  EXPECT_FALSE(apps.IsInstalled("example.games.vantelop"));
}

TEST_F(PlatformTest, TheDesktopHandsALinkToTheSystemsBrowserAndSaysWhenItHasNoOpener) {
  const TempFolder bin;
  const std::filesystem::path opened = bin.Path() / "opened";
  // The script writes to a side file and moves it into place, so "opened" appears complete and the
  // loop below cannot read half an address.
  SafeFile::Write(bin.Path() / "browser",
                  "#!/bin/sh\necho \"$1\" > \"$0.part\" && mv \"$0.part\" " + opened.string() + "\n");
  std::filesystem::permissions(bin.Path() / "browser", std::filesystem::perms::owner_all);
  // A desktop that the opener does not know, with no display, leaves the choice to BROWSER.
  const ScopedVariable browser("BROWSER", (bin.Path() / "browser").string());
  const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "X-Generic");
  const ScopedVariable display("DISPLAY", "");
  const ScopedVariable wayland("WAYLAND_DISPLAY", "");
  DesktopPlatform platform(folder.Path());

  EXPECT_TRUE(platform.GetLinkOpener().Open("https://example.org/games?id=7"));
  // The browser runs as a process of its own, so the test polls for its file, for up to 500 times
  // 20 ms, or ten seconds.
  for (int tries = 0; tries < 500 && !std::filesystem::exists(opened); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(SafeFile::Read(opened), "https://example.org/games?id=7\n");

  // Replaced only now, because the first opening needs the real PATH to find the opener and the
  // script's mv.
  const ScopedVariable path("PATH", (bin.Path() / "none").string());
  EXPECT_FALSE(platform.GetLinkOpener().Open("https://example.org/games?id=8"));
  EXPECT_THAT(log.warnings, Contains(HasSubstr("xdg-open is not installed")));
}

TEST_F(PlatformTest, OpensOnlyWebAndStoreAddresses) {
  TestPlatform platform;
  // The first two pass. Plain http, a word that a program would take for an option, a file
  // address, an https address with spaces and an empty one are all refused.
  for (const char* address : {"https://example.org/a?b", "market://details?id=x", "http://example.org", "--help",
                              "file:///etc/passwd", "https://example.org/ ; reboot", ""}) {
    platform.GetLinkOpener().Open(address);
  }
  EXPECT_THAT(platform.OpenedLinks(), ElementsAre("https://example.org/a?b", "market://details?id=x"));
}

}  // namespace
}  // namespace velkaro

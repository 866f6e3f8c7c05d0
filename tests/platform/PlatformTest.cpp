#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/LogCapture.h"
#include "base/SafeFile.h"
#include "platform/Settings.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct PlatformTest : testing::Test {
  void WriteFile(const std::string& name, const std::string& text) { std::ofstream(folder.Path() / name) << text; }

  LogCapture log;
  TempFolder folder;
};

TEST_F(PlatformTest, PreferencesKeepTheirTypesAcrossAQuit) {
  {
    const DesktopPlatform platform(folder.Path());
    Prefs().SetInt("count", -3);
    Prefs().SetFloat("volume", 1);
    Prefs().SetString("name", "한");
  }
  const DesktopPlatform platform(folder.Path());
  EXPECT_EQ(Prefs().GetInt("count"), -3);
  EXPECT_EQ(Prefs().GetFloat("volume"), 1);
  EXPECT_EQ(Prefs().GetString("name"), "한");
  EXPECT_EQ(Prefs().GetInt("name", 7), 7);
}

TEST_F(PlatformTest, RefusesAFolderThatIsInUseOrUnwritable) {
  const DesktopPlatform first(folder.Path());
  EXPECT_THAT([&] { DesktopPlatform second(folder.Path()); }, ThrowsMessage<std::exception>(HasSubstr("in use")));
  EXPECT_THAT([&] { DesktopPlatform second(folder.Path() / "lock/below"); },
              ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

TEST_F(PlatformTest, ABadSettingIsNamedAndTheOthersHold) {
  WriteFile("settings.json", R"({"country": "Holland", "cloud_folder": "/sync", "keys": {"secret": 5}})");
  const Settings settings = Settings::Load(folder.Path() / "settings.json");
  EXPECT_EQ(settings.country, "NL");
  EXPECT_EQ(settings.cloudFolder, "/sync");

  WriteFile("settings.json", "{");
  EXPECT_EQ(Settings::Load(folder.Path() / "settings.json").cloudFolder, "cloud");
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("country"), HasSubstr("keys"), HasSubstr("settings.json")));
}

TEST_F(PlatformTest, ASettingsFileLeftEmptyOrUnreadableIsWrittenAgainAndAnEditedOneIsKeptAside) {
  const std::filesystem::path file = folder.Path() / "settings.json";
  for (const std::string& text : {std::string(), std::string("{\"country\": \"DE\""), std::string("{\"country\": ")}) {
    std::filesystem::remove(file.string() + ".damaged-1");
    WriteFile("settings.json", text);
    EXPECT_EQ(Settings::Load(file).country, "NL");
    EXPECT_EQ(Settings::Load(file).country, "NL");
    EXPECT_THAT(SafeFile::Read(file).value(), HasSubstr("\"country\": \"NL\"")) << text;
    EXPECT_EQ(SafeFile::Read(file.string() + ".damaged-1"), text.empty() ? std::nullopt : std::optional(text));
  }
}

TEST_F(PlatformTest, TermsFallBackToEnglishAndThenToTheirKey) {
  WriteFile("en.txt", "# Heading\nA = one = 1\\ntwo\nB = <color=#fff>b</color>\r\n");
  WriteFile("ko.txt", "A = 하나\n");
  Localization texts(folder.Path(), "fr");
  EXPECT_EQ(texts.Get("A"), "one = 1\ntwo");
  texts.SetLanguage("ko");
  EXPECT_EQ(texts.Get("A") + texts.Get("B") + texts.Get("C") + texts.Get("C"), "하나<color=#fff>b</color>CC");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("'C'")));
}

TEST_F(PlatformTest, OpensOnlyWebAndStoreAddresses) {
  TestPlatform platform;
  for (const char* address : {"https://example.org/a?b", "market://details?id=x", "http://example.org", "--help",
                              "file:///etc/passwd", "https://example.org/ ; reboot", ""}) {
    platform.GetLinkOpener().Open(address);
  }
  EXPECT_THAT(platform.OpenedLinks(), ElementsAre("https://example.org/a?b", "market://details?id=x"));
}

}  // namespace
}  // namespace velkaro

/*
 * Exercises the local services on files in a test platform's data folder: documents, remote
 * config, settings and events. Answers come through callbacks while the platform is updated, so a
 * test asks, lets seconds pass and then reads what the callbacks stored; warnings land in the log
 * capture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/LogCapture.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/local/EventFile.h"
#include "platform/services/Documents.h"
#include "platform/services/RemoteConfig.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

struct LocalServicesTest : testing::Test {
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) platform.Update(1);
  }

  // Declared before the platform, so it is there when the platform starts and outlives it.
  LogCapture log;
  TestPlatform platform;
};

TEST_F(LocalServicesTest, AnIdNeverSteersAPath) {
  std::vector<bool> results;
  // Only the last id is accepted: the others are empty or hold a dot or a slash, which could lead
  // the file name out of its folder. A refused id still gets its callback, with false.
  for (const char* id : {"", "../../settings", "/tmp/x", "a.b", "player-1"}) {
    Online().documents->Set({"user_data", id}, {{"a", 1}}, [&](bool succeeded) { results.push_back(succeeded); });
  }
  Pass(2);
  EXPECT_THAT(results, testing::ElementsAre(false, false, false, false, true));
}

TEST_F(LocalServicesTest, AnEditedDocumentArrivesWithoutARestart) {
  Json contents;
  Online().documents->Listen({"settings", "contents"}, [&](const Json& document) { contents = document; });
  Pass(1);
  EXPECT_EQ(contents["adventure"]["open_stage"], 5);

  fs::create_directories(platform.DataFolder() / "online/settings");
  std::ofstream(platform.DataFolder() / "online/settings/contents.json")
      << R"({"adventure": {"open_stage": 2, "open_level": "soon"}})";
  // Time enough for the file to be noticed. The edited open_stage is taken, while "soon" is no
  // number, so open_level keeps its default of 1 and a warning names the field.
  Pass(4);
  EXPECT_EQ(contents["adventure"]["open_stage"], 2);
  EXPECT_EQ(contents["adventure"]["open_level"], 1);
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("adventure.open_level")));
}

TEST_F(LocalServicesTest, ADocumentNestedOrLongPastTheLimitsIsRefusedAndItsDefaultsHold) {
  const std::string deep = "{\"a\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // Nine bytes over the limit, as the key, quotes and braces come on top of the x's.
  const std::string shallowButLong = "{\"a\": \"" + std::string(kMaxJsonBytes, 'x') + "\"}";
  for (const std::string* text : {&deep, &shallowButLong}) {
    // Otherwise the warnings about the first text could satisfy the checks for the second.
    log.warnings.clear();
    TestPlatform fresh;
    const fs::path data = fresh.DataFolder();
    fs::create_directories(data / "online/settings");
    fs::create_directories(data / "cloud/user_data");
    for (const char* name : {"settings.json", "preferences.json", "online/remote_config.json",
                             "online/settings/contents.json", "cloud/user_data/player.json"}) {
      std::ofstream(data / name) << *text;
    }
    EXPECT_EQ(Settings::Load(data / "settings.json").cloudFolder, "cloud");

    Json contents;
    Online().documents->Listen({"settings", "contents"}, [&](const Json& document) { contents = document; });
    std::optional<Documents::Snapshot> copy;
    Online().documents->Get({"user_data", "player"}, [&](Documents::Snapshot snapshot) { copy = snapshot; });
    std::optional<RemoteConfig::FetchStatus> fetched;
    Online().remoteConfig->Fetch([&](RemoteConfig::FetchStatus status) { fetched = status; });
    for (int i = 0; i < 2; ++i) fresh.Update(1);

    EXPECT_EQ(contents["adventure"]["open_stage"], 5) << "the shipped document holds";
    ASSERT_TRUE(copy.has_value());
    // Either a failure or an absent document will do, as long as the callback ran and nothing half
    // read comes through.
    EXPECT_TRUE(copy->failed || !copy->document);
    EXPECT_TRUE(fetched.has_value());
    for (const char* name : {"settings.json", "contents.json", "remote_config.json", "player.json"}) {
      EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(name))) << name;
    }
  }
}

TEST_F(LocalServicesTest, EventFilesStayBounded) {
  for (int i = 0; i < 40; ++i) Online().analytics->LogEvent("big", {{"text", std::string(50'000, 'x')}});
  uintmax_t bytes = 0;
  for (const auto& file : fs::directory_iterator(platform.DataFolder() / "events")) bytes += file.file_size();
  // The lower bound shows that events are in fact written; 40 events of 50,000 letters offer at
  // least 2,000,000 bytes.
  EXPECT_GT(bytes, EventFile::kMaxBytes / 2);
  EXPECT_LE(bytes, 2 * EventFile::kMaxBytes);
}

}  // namespace
}  // namespace velkaro

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "base/LogCapture.h"
#include "platform/local/EventFile.h"
#include "platform/services/Documents.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

struct LocalServicesTest : testing::Test {
  void Pass(int seconds) {
    for (int i = 0; i < seconds; ++i) platform.Update(1);
  }

  LogCapture log;
  TestPlatform platform;
};

TEST_F(LocalServicesTest, AnIdNeverSteersAPath) {
  std::vector<bool> results;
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
  Pass(4);
  EXPECT_EQ(contents["adventure"]["open_stage"], 2);
  EXPECT_EQ(contents["adventure"]["open_level"], 1);
  EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("adventure.open_level")));
}

TEST_F(LocalServicesTest, EventFilesStayBounded) {
  for (int i = 0; i < 40; ++i) Online().analytics->LogEvent("big", {{"text", std::string(50'000, 'x')}});
  uintmax_t bytes = 0;
  for (const auto& file : fs::directory_iterator(platform.DataFolder() / "events")) bytes += file.file_size();
  EXPECT_GT(bytes, EventFile::kMaxBytes / 2);
  EXPECT_LE(bytes, 2 * EventFile::kMaxBytes);
}

}  // namespace
}  // namespace velkaro

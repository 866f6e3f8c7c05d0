#include "base/SafeFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/FailingIo.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {
namespace {

TEST(SafeFile, AFailureAtAnyCallIsReportedAndLeavesTheOldContentOrTheNew) {
  const std::string before = "what was there before";
  const std::string after = "what is to take its place";
  std::set<std::string> survivors;
  for (int call = 1;; ++call) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    FailingIo io;
    SafeFile::Write(file, before, io);

    io.FailCall(call);
    try {
      SafeFile::Write(file, after, io);
      ASSERT_FALSE(io.HasFailed()) << "The failure of call " << call << " went unreported";
      EXPECT_EQ(SafeFile::Read(file), after);
      break;
    } catch (const std::system_error&) {
      survivors.insert(SafeFile::Read(file).value());
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
  }
  EXPECT_THAT(survivors, testing::UnorderedElementsAre(before, after));
}

}  // namespace
}  // namespace velkaro

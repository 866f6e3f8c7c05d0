/*
 * Checks that SafeFile replaces content whole or not at all, and that it does not write through
 * links planted at the names it uses. The first test fails one system call after another through
 * FailingIo. The second plants links into another folder and looks at both sides afterwards.
 */
#include "base/SafeFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "base/FailingIo.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {
namespace {

TEST(SafeFile, AFailureAtAnyCallIsReportedAndLeavesTheOldContentOrTheNew) {
  const std::string before = "what was there before";
  const std::string after = "what is to take its place";
  std::set<std::string> survivors;
  // Each round starts in a fresh folder and fails one call later than the last. The loop ends once
  // the write finishes before reaching the chosen call. FailingIo writes at most 8 bytes at a
  // time, so the 25 bytes of the new content alone need four writes, each failing in its turn.
  for (int call = 1;; ++call) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Path() / "file";
    FailingIo io;
    SafeFile::Write(file, before, io);

    // Armed only after the old content is in place, so that calls are counted from the start of
    // the second write.
    io.FailCall(call);
    try {
      SafeFile::Write(file, after, io);
      ASSERT_FALSE(io.HasFailed()) << "The failure of call " << call << " went unreported";
      EXPECT_EQ(SafeFile::Read(file), after);
      break;
    } catch (const std::system_error&) {
      survivors.insert(SafeFile::Read(file).value());
      // Only the file itself may remain, with no temporary file beside it.
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
  }
  // Both must turn up: some failures strike before the new content takes the name, others after.
  EXPECT_THAT(survivors, testing::UnorderedElementsAre(before, after));
}

TEST(SafeFile, NothingStandingAtTheNameItWritesThroughIsFollowedOrWrittenInto) {
  namespace fs = std::filesystem;
  const struct {
    const char* writer;
    const char* plantedAt;
    std::function<void(const fs::path& folder)> write;
  } writers[] = {
      {"Write", "file.tmp", [](const fs::path& folder) { SafeFile::Write(folder / "file", "the game's"); }},
      {"KeepAs", "kept.tmp",
       [](const fs::path& folder) {
         SafeFile::Write(folder / "kept-from", "the game's");
         SafeFile::KeepAs(folder / "kept-from", folder / "kept");
       }},
      {"Append", "file", [](const fs::path& folder) { SafeFile::Append(folder / "file", "the game's"); }},
  };
  for (const auto& [writer, plantedAt, write] : writers) {
    for (const std::string_view planted : {"a link", "a link to nothing", "a second name"}) {
      // A second name of a file is that file, to append to as to any other.
      if (planted == "a second name" && std::string_view(writer) == "Append") continue;
      SCOPED_TRACE(fmt::format("{}, with {} planted", writer, planted));
      const TempFolder folder;
      const TempFolder outside;
      const fs::path target = outside.Path() / "target";
      SafeFile::Write(target, "outside");
      const fs::path at = folder.Path() / plantedAt;
      if (planted == "a link") fs::create_symlink(target, at);
      // Following this link would create the file it names, which is checked for below.
      if (planted == "a link to nothing") fs::create_symlink(outside.Path() / "nothing", at);
      if (planted == "a second name") fs::create_hard_link(target, at);

      write(folder.Path());
      EXPECT_EQ(SafeFile::Read(target), "outside");
      EXPECT_FALSE(fs::exists(outside.Path() / "nothing"));
      const fs::path written = folder.Path() / (std::string_view(writer) == "KeepAs" ? "kept" : "file");
      EXPECT_EQ(fs::symlink_status(written).type(), fs::file_type::regular);
      EXPECT_EQ(SafeFile::Read(written), "the game's");
      // KeepAs leaves kept and kept-from as two names of one file, hence 2.
      EXPECT_EQ(fs::hard_link_count(written), std::string_view(writer) == "KeepAs" ? 2u : 1u);
      // symlink_status looks at the name itself, so even a link to nothing left behind would be
      // found.
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / (written.filename().string() + ".tmp"))));
    }
  }
}

}  // namespace
}  // namespace velkaro

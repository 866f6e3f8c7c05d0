/*
 * Checks that SaveStore keeps a loadable record through damage, failing writes and restarts. The
 * store holds values in a cache and writes them to a main file, after moving the file before it to
 * a previous one; Load falls back on that one when the main file is no good. Tests break things
 * either by writing to the files directly or through FailingIo, which makes chosen operations
 * fail. Background writes run on the worker's thread, and their callbacks wait for
 * dispatcher.Update. A progress function decides whether a record may take the previous file's
 * place.
 */
#include "platform/SaveStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "base/FailingIo.h"
#include "base/LogCapture.h"
#include "platform/BackgroundWorker.h"
#include "platform/Dispatcher.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {
namespace {

using LoadResult = SaveStore::LoadResult;

struct SaveStoreTest : testing::Test {
  void Write(const std::string& value) {
    store.Set("Key", value);
    store.WriteFile();
  }

  // A check refuses a record by throwing; otherwise it returns the record's progress.
  static std::int64_t RejectNew(const SaveStore::Values& values) {
    if (values.at("Key") == "new") throw std::runtime_error("Rejected");
    return 0;
  }
  /// A value that is a number is that much progress; any other has none.
  static std::int64_t Progress(const SaveStore::Values& values) { return std::stoll(values.at("Key")); }
  // Reads the disk and not the store's cache, so it shows what a fallback would really find.
  std::optional<std::string> Previous() const {
    const std::optional<std::string> bytes = SafeFile::Read(store.PreviousFile());
    return bytes ? std::optional(SaveStore::Decode(*bytes).at("Key")) : std::nullopt;
  }
  // Goes around io, so it works even while io is read-only and uses up none of its counted calls.
  void Damage() const { std::ofstream(store.File()) << "damaged"; }

  LogCapture log;
  TempFolder folder;
  FailingIo io;
  Dispatcher dispatcher;
  // The order of the members matters: the worker is given the dispatcher, and the store the worker
  // and io, so each is built after what it uses and destroyed before it.
  BackgroundWorker worker{dispatcher, BackgroundWorker::Mode::Threaded};
  SaveStore store{folder.Path(), worker, io};
};

TEST_F(SaveStoreTest, AFileCutOrChangedAtAnyByteFallsBackToThePreviousOne) {
  Write("old");
  Write("new\nline");
  const std::string good = store.RawBytes();
  // Every position is tried twice, cut off there and with its lowest bit flipped. The recovery
  // must leave the previous file in place, since each further round falls back on it again.
  for (size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] ^= 1;
    for (const std::string& damaged : {good.substr(0, at), changed}) {
      std::ofstream(store.File()) << damaged;
      ASSERT_EQ(store.Load(), LoadResult::Recovered) << damaged;
      ASSERT_EQ(store.Get("Key"), "old");
    }
  }
  // Damaged files are numbered in order: the empty cut is 1, the flipped first byte 2, and the cut
  // after one byte 3. Later ones must not overwrite it.
  EXPECT_EQ(SafeFile::Read(store.File().string() + ".damaged-3"), good.substr(0, 1));
}

TEST_F(SaveStoreTest, TellsANewPlayerFromOneWhoseSaveIsLost) {
  EXPECT_EQ(store.Load(RejectNew), LoadResult::NoSave);
  Write("new");
  EXPECT_EQ(store.Load(), LoadResult::Loaded);
  // The only file is refused and there is no previous one, so the save is lost. NoSave would make
  // this a new player.
  EXPECT_EQ(store.Load(RejectNew), LoadResult::Lost);
  EXPECT_FALSE(store.Has("Key"));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesAGoodFile) {
  // Each round lets a later file operation fail, and the loop ends at the first number whose
  // failure does not reach the caller. FailCall(0) turns failures off while the old record is
  // written.
  for (int call = 1;; ++call) {
    io.FailCall(0);
    Write("old");
    io.FailCall(call);
    try {
      Write("new");
      break;
    } catch (const std::system_error&) {
      ASSERT_EQ(store.Load(), LoadResult::Loaded);
      // The failure may strike before or after the new file took its place, so both records are
      // right, but a damaged one is not.
      ASSERT_THAT(store.Get("Key"), testing::AnyOf("old", "new"));
    }
  }
}

TEST_F(SaveStoreTest, ABackgroundWriteNeverOvertakesALaterOne) {
  int finished = 0;
  // A long value keeps the worker busy, so that a write which did not wait its turn would be
  // likely to show.
  store.Set("Key", std::string(20'000, 'x'));
  for (int i = 0; i < 5; ++i) store.WriteFileAsync([&](const auto& failure) { finished += !failure; });
  Write("last");
  // The callbacks run in dispatcher.Update, on the thread that calls it, and not as the writes
  // end.
  EXPECT_EQ(finished, 0);
  dispatcher.Update(0);
  EXPECT_EQ(finished, 5);
  store.Load();
  EXPECT_EQ(store.Get("Key"), "last");
}

TEST_F(SaveStoreTest, ReplacesOnlyWithUsableBytes) {
  store.Set("Key", "new");
  // Taken from the cache without writing it, so "new" exists as valid bytes while the file gets
  // "old".
  const std::string bytes = store.RawBytes();
  Write("old");
  EXPECT_ANY_THROW(store.Replace(bytes, RejectNew));
  EXPECT_ANY_THROW(store.Replace(bytes + "x"));
  // After both refusals neither the file nor the cache may have changed.
  EXPECT_EQ(SafeFile::Read(store.File()), store.RawBytes());
  EXPECT_EQ(store.Get("Key"), "old");

  store.Replace(bytes);
  EXPECT_EQ(SafeFile::Read(store.File()), bytes);
}

TEST_F(SaveStoreTest, ThePreviousFileIsNeverReplacedByOneWithLessProgressUnlessThePlayerChoseIt) {
  store.SetProgress(Progress);
  Write("5");
  // Has no progress, so when 6 is written, this record is not moved over the 5 in the previous
  // file.
  Write("no progress");
  Write("6");
  EXPECT_EQ(Previous(), "5") << "the record without progress took its place";
  Write("7");
  EXPECT_EQ(Previous(), "6");

  store.Set("Key", "2");
  const std::string chosen = store.RawBytes();
  store.Replace(chosen);
  EXPECT_EQ(Previous(), "7");
  // The 2 is below the 7 in the previous file, yet it moves there, because Replace marked it as
  // the player's choice.
  Write("3");
  EXPECT_EQ(Previous(), "2") << "the chosen record is kept like any other";

  // The same holds across a start, where the store learns the progress of both files from the disk.
  Write("8");
  // Leaves 1 in the main file and 8 in the previous one. After the load, writing 9 must not move
  // the 1 over the 8.
  store.Set("Key", "1");
  store.WriteFile();
  store.Load();
  Write("9");
  EXPECT_EQ(Previous(), "8");
}

TEST_F(SaveStoreTest, AProgressGivenWithAValueStandsForMeasuringTheCacheUntilAValueComesWithoutOne) {
  // Atomic because the store may measure on the worker's thread as well as on this one.
  std::atomic<int> measured = 0;
  store.SetProgress([&](const SaveStore::Values& values) {
    ++measured;
    return Progress(values);
  });
  Write("5");
  // Measured, this value would have no progress, and the file before would be kept in place of it.
  store.Set("Key", "said to be 6", 6);
  store.WriteFileAsync();
  // Set while the write of 6 may still be waiting, so that write needs its own copy of the value
  // and its progress.
  store.Set("Key", "said to be 7", 7);
  store.WriteFile();
  EXPECT_EQ(Previous(), "said to be 6");
  EXPECT_EQ(measured, 1) << "the write on the worker or the one that waits measured what it was told";

  Write("1");
  EXPECT_EQ(measured, 2) << "a plain value kept the word given for the one before";
  // The plain 1 is measured as 1, less than the 7 in the previous file, so writing 2 does not move
  // it there.
  Write("2");
  EXPECT_EQ(Previous(), "said to be 7") << "the plain value was taken to have come as far as the one before";
}

TEST_F(SaveStoreTest, AStartReadsTheLatestFileOnceAndLeavesMeasuringTheOneBeforeToTheWorker) {
  std::vector<std::pair<std::string, std::thread::id>> measured;
  store.SetProgress([&](const SaveStore::Values& values) {
    measured.emplace_back(values.at("Key"), std::this_thread::get_id());
    return Progress(values);
  });
  Write("5");
  Write("6");
  // Forgets what the two writes measured, so that only the start and the write after it count.
  measured.clear();
  int validated = 0;
  // The check returns the progress of the latest file, so the load does not have to measure it
  // again.
  ASSERT_EQ(store.Load([&](const SaveStore::Values& values) {
    ++validated;
    return Progress(values);
  }),
            LoadResult::Loaded);
  store.Set("Key", "7", 7);
  store.WriteFile();
  EXPECT_EQ(validated, 1);
  ASSERT_EQ(measured.size(), 1u) << "the latest file was read again to measure it";
  EXPECT_EQ(measured[0].first, "5");
  EXPECT_NE(measured[0].second, std::this_thread::get_id());
  EXPECT_EQ(Previous(), "6");
}

TEST_F(SaveStoreTest, AFileThatCannotBeSetAsideHidesNeitherThePreviousOneNorIsOverwritten) {
  Write("old");
  Write("new");
  Damage();
  io.isReadOnly = true;
  EXPECT_EQ(store.Load(), LoadResult::Recovered);
  EXPECT_EQ(store.Get("Key"), "old");

  // Writing now would destroy the damaged file, which could not be moved aside, so the store
  // refuses.
  EXPECT_ANY_THROW(Write("played on"));
  EXPECT_EQ(SafeFile::Read(store.File()), "damaged");

  // Once the folder can be written again, the damaged file goes aside before the next write takes its place.
  io.isReadOnly = false;
  Write("played on");
  EXPECT_EQ(SafeFile::Read(store.File().string() + ".damaged-1"), "damaged");
  EXPECT_EQ(store.Load(), LoadResult::Loaded);
  EXPECT_EQ(store.Get("Key"), "played on");
}

TEST_F(SaveStoreTest, AFileThatMayNotBeReadIsNoDamageAndStaysInItsPlace) {
  Write("old");
  Write("new");
  const std::string newest = *SafeFile::Read(store.File());
  io.unreadable.insert(store.File());
  // Not Recovered: the bytes may be whole, so the file is neither set aside nor replaced, and it
  // loads again once it can be read.
  EXPECT_EQ(store.Load(), LoadResult::Unreadable);
  EXPECT_EQ(store.ReadFailure(), std::errc::permission_denied);
  EXPECT_EQ(store.Get("Key"), "old") << "the previous file is still loaded";
  EXPECT_ANY_THROW(Write("older"));
  io.unreadable.clear();
  EXPECT_EQ(SafeFile::Read(store.File()), newest);
  EXPECT_FALSE(std::filesystem::exists(store.File().string() + ".damaged-1"));
  EXPECT_EQ(store.Load(), LoadResult::Loaded);
  EXPECT_EQ(store.Get("Key"), "new");
}

TEST_F(SaveStoreTest, WhereverTheSavePathFailsTheNextStartLoadsTheNewestWholeRecordAndEveryFailureIsHeard) {
  enum class Cause { None, DiskFull, ReadOnly, FolderAtTemporary, FolderAtPreviousTemporary };
  for (const Cause cause :
       {Cause::None, Cause::DiskFull, Cause::ReadOnly, Cause::FolderAtTemporary, Cause::FolderAtPreviousTemporary}) {
    // Combines each lasting cause with one failing call, a later one each round, until a round
    // ends without reaching that call.
    for (int call = 1;; ++call) {
      const TempFolder place;
      FailingIo failing;
      SaveStore saves{place.Path(), worker, failing};
      saves.SetProgress(Progress);
      int failed = 0;
      int heard = 0;
      saves.SetWriteListener([&](std::error_code failure) { heard += failure ? 1 : 0; });
      const auto write = [&](const std::string& value) {
        saves.Set("Key", value);
        try {
          saves.WriteFile();
          return true;
        } catch (const std::system_error&) {
          ++failed;
          return false;
        }
      };
      write("1");
      write("2");
      // The load sets the damaged file aside, and falls back on the one before.
      std::ofstream(saves.File()) << "damaged";
      failing.isDiskFull = cause == Cause::DiskFull;
      failing.isReadOnly = cause == Cause::ReadOnly;
      // The folder inside keeps the blocking one from being empty, so a plain remove or rename
      // cannot clear it away.
      if (cause == Cause::FolderAtTemporary) std::filesystem::create_directories(saves.File().string() + ".tmp/x");
      if (cause == Cause::FolderAtPreviousTemporary) {
        std::filesystem::create_directories(saves.PreviousFile().string() + ".tmp/x");
      }

      failing.FailCall(call);
      // "newest" is the last record whose write reported success and "attempted" the last one
      // tried. A write can fail after its file is already in place, so the next start may find
      // either.
      std::string newest = "1";
      std::string attempted = "1";
      saves.Load();
      for (const std::string value : {"3", "4"}) {
        attempted = value;
        if (write(value)) newest = value;
      }
      // Read before FailCall(0) below starts the count anew.
      const bool isPastLastCall = !failing.HasFailed();
      ASSERT_EQ(heard, failed) << "a failed save went unheard, call " << call;

      failing.FailCall(0);
      failing.isDiskFull = failing.isReadOnly = false;
      std::filesystem::remove_all(saves.File().string() + ".tmp");
      std::filesystem::remove_all(saves.PreviousFile().string() + ".tmp");
      SaveStore next{place.Path(), worker, failing};
      ASSERT_NE(next.Load(), LoadResult::Lost) << "call " << call;
      ASSERT_THAT(next.Get("Key"), testing::AnyOf(newest, attempted)) << "call " << call;
      // A folder in the way of the previous file stops only the writes that rotate.
      if (cause != Cause::None && cause != Cause::FolderAtPreviousTemporary) ASSERT_EQ(failed, 2) << "call " << call;
      if (isPastLastCall) break;
    }
  }
}

TEST_F(SaveStoreTest, AFolderWhereThePreviousFileBelongsStopsNoWriteAndEachWriteWithoutItIsHeard) {
  for (const std::filesystem::path& inTheWay :
       {store.PreviousFile(), std::filesystem::path(store.PreviousFile().string() + ".tmp")}) {
    SCOPED_TRACE(inTheWay.filename());
    // Clears the file of the round before, as a folder cannot be created under a name that a file
    // holds.
    std::filesystem::remove(store.PreviousFile());
    std::vector<std::error_code> heard;
    store.SetSpareListener([&](std::error_code failure) { heard.push_back(failure); });
    Write("1");
    std::filesystem::create_directories(inTheWay / "in the way");
    Write("2");
    store.Set("Key", "3");
    store.WriteFileAsync();
    // The worker must finish first, and then Update delivers what it reported; in the other order
    // the second failure could be missed.
    worker.WaitUntilIdle();
    dispatcher.Update(0);
    // One for the blocking write of 2 and one for the background write of 3. The main file is
    // written both times.
    EXPECT_EQ(heard.size(), 2u);
    ASSERT_EQ(store.Load(), LoadResult::Loaded);
    EXPECT_EQ(store.Get("Key"), "3");

    std::filesystem::remove_all(inTheWay);
    heard.clear();
    Write("4");
    EXPECT_EQ(Previous(), "3");
    EXPECT_TRUE(heard.empty());
  }
}

TEST_F(SaveStoreTest, TwoNamesOfOneFileLeaveNoTemporaryFileBehind) {
  Write("old");
  // Both names now lead to one file. A rename between two links to the same file succeeds without
  // doing anything, so a temporary link to it would stay behind.
  std::filesystem::create_hard_link(store.File(), store.PreviousFile());
  Write("new");
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  EXPECT_EQ(Previous(), "old");
}

}  // namespace
}  // namespace velkaro

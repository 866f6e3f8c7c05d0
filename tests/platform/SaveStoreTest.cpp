#include "platform/SaveStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

  static void RejectNew(const SaveStore::Values& values) {
    if (values.at("Key") == "new") throw std::runtime_error("Rejected");
  }

  LogCapture log;
  TempFolder folder;
  FailingIo io;
  Dispatcher dispatcher;
  BackgroundWorker worker{dispatcher, BackgroundWorker::Mode::Threaded};
  SaveStore store{folder.Path(), worker, io};
};

TEST_F(SaveStoreTest, AFileCutOrChangedAtAnyByteFallsBackToThePreviousOne) {
  Write("old");
  Write("new\nline");
  const std::string good = store.RawBytes();
  for (size_t at = 0; at < good.size(); ++at) {
    std::string changed = good;
    changed[at] ^= 1;
    for (const std::string& damaged : {good.substr(0, at), changed}) {
      std::ofstream(store.File()) << damaged;
      ASSERT_EQ(store.Load(), LoadResult::Recovered) << damaged;
      ASSERT_EQ(store.Get("Key"), "old");
    }
  }
  EXPECT_EQ(SafeFile::Read(store.File().string() + ".damaged-3"), good.substr(0, 1));
}

TEST_F(SaveStoreTest, TellsANewPlayerFromOneWhoseSaveIsLost) {
  EXPECT_EQ(store.Load(RejectNew), LoadResult::NoSave);
  Write("new");
  EXPECT_EQ(store.Load(), LoadResult::Loaded);
  EXPECT_EQ(store.Load(RejectNew), LoadResult::Lost);
  EXPECT_FALSE(store.Has("Key"));
}

TEST_F(SaveStoreTest, AFailedWriteLeavesAGoodFile) {
  for (int call = 1;; ++call) {
    io.FailCall(0);
    Write("old");
    io.FailCall(call);
    try {
      Write("new");
      break;
    } catch (const std::system_error&) {
      ASSERT_EQ(store.Load(), LoadResult::Loaded);
      ASSERT_THAT(store.Get("Key"), testing::AnyOf("old", "new"));
    }
  }
}

TEST_F(SaveStoreTest, ABackgroundWriteNeverOvertakesALaterOne) {
  int finished = 0;
  store.Set("Key", std::string(20'000, 'x'));
  for (int i = 0; i < 5; ++i) store.WriteFileAsync([&](const auto& failure) { finished += !failure; });
  Write("last");
  EXPECT_EQ(finished, 0);
  dispatcher.Update(0);
  EXPECT_EQ(finished, 5);
  store.Load();
  EXPECT_EQ(store.Get("Key"), "last");
}

TEST_F(SaveStoreTest, ReplacesOnlyWithUsableBytes) {
  store.Set("Key", "new");
  const std::string bytes = store.RawBytes();
  Write("old");
  EXPECT_ANY_THROW(store.Replace(bytes, RejectNew));
  EXPECT_ANY_THROW(store.Replace(bytes + "x"));
  EXPECT_EQ(SafeFile::Read(store.File()), store.RawBytes());
  EXPECT_EQ(store.Get("Key"), "old");

  store.Replace(bytes);
  EXPECT_EQ(SafeFile::Read(store.File()), bytes);
}

}  // namespace
}  // namespace velkaro

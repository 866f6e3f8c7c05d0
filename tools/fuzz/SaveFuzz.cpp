// Feeds arbitrary bytes to the save's readers: as a save file, and as the record's JSON. Nothing may crash, hang or
// leak; refusing is fine. Built only with VELKARO_FUZZ; bench/fuzz.sh runs it.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "game/model/player/SaveFormat.h"
#include "game/model/tables/TableLoader.h"
#include "platform/BackgroundWorker.h"
#include "platform/Dispatcher.h"
#include "platform/SaveStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

struct World {
  World() {
    Log::SetSink([](Log::Level, std::string_view) {});
    TableLoader::LoadAllNow(TableLoader::GameDataFile());
  }

  TestPlatform platform;
  Dispatcher dispatcher;
  BackgroundWorker worker{dispatcher, BackgroundWorker::Mode::Inline};
};

void Fuzz(std::string_view bytes) {
  static World world;
  for (const auto read :
       {+[](std::string_view text) { ParseUserData(text); }, +[](std::string_view text) { SavedProgress(text); }}) {
    try {
      read(bytes);
    } catch (const std::exception&) {
    }
  }

  const TempFolder folder;
  std::ofstream(folder.Path() / "save.dat", std::ios::binary) << bytes;
  SaveStore store(folder.Path(), world.worker, FileIo::System());
  store.Load([](const SaveStore::Values& values) { return RecordProgress(ParseUserData(values.at("UserData"))); });
}

}  // namespace
}  // namespace velkaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkaro::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}

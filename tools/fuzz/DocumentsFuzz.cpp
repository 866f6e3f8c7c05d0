// Feeds arbitrary bytes to every reader of what the services publish and of the cloud's copy of the save: the
// settings file, the remote configuration, the settings documents and the cloud document. Nothing may crash, hang
// or leak; refusing is fine. Built only with VELKARO_FUZZ; bench/fuzz.sh runs it.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "base/Log.h"
#include "game/model/tables/TableLoader.h"
#include "game/online/cloud/SettingsDocuments.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/local/PublishedFile.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

struct World {
  World() {
    Log::SetSink([](Log::Level, std::string_view) {});
    TableLoader::LoadAllNow(TableLoader::GameDataFile());
    std::filesystem::create_directories(platform.DataFolder() / "online/settings");
  }

  TestPlatform platform;
};

template <class Record>
void ReadAs(const Json& document) {
  Record record;
  try {
    ReadSettingsDocument(document, record);
  } catch (const std::exception&) {
  }
}

void Fuzz(std::string_view bytes) {
  static World world;
  const std::filesystem::path data = world.platform.DataFolder();
  for (const char* name : {"settings.json", "online/settings/contents.json", "online/remote_config.json"}) {
    std::ofstream(data / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  Settings::Load(data / "settings.json");
  PublishedFile(world.platform, "remote_config.json").Read();
  const Json published = PublishedFile(world.platform, "settings/contents.json").Read();
  ReadAs<FirebaseVersionInfo>(published);
  ReadAs<ContentsInfo>(published);
  ReadAs<OfferwallInfo>(published);

  try {
    if (const std::optional<Json> document = ReadJsonObject(data / "settings.json")) {
      ReadAs<FirebaseVersionInfo>(*document);
      ReadAs<ContentsInfo>(*document);
      ReadAs<OfferwallInfo>(*document);
      CheckCloudCopy(*document);
    }
  } catch (const std::exception&) {
  }
}

}  // namespace
}  // namespace velkaro

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velkaro::Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}

/*
 * Times what a player's save costs late in the game: serializing the record, a frame that saves,
 * and loading. All three begin with the same generated record. The two that need a running App
 * tick it to the lobby first and only then replace the record inside GameRoot::UDS(), so that
 * starting up stays out of the timed loops.
 */
#include <benchmark/benchmark.h>

#include <thread>

#include "FrameMeter.h"
#include "engine/scene/Scene.h"
#include "game/App.h"
#include "game/model/GameRoot.h"
#include "game/model/player/SaveFormat.h"
#include "game/shell/SceneStackManager.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/testing/TempFolder.h"

namespace velkaro {
namespace {

UserData LateGameRecord() {
  const DateTime now(2026, 1, 5, 12, 0, 0);
  UserData record;
  for (int i = 0; i < 500; ++i) record.BoardModuleList.push_back({fmt::format("{:08}", i), 101, i % 40 + 1});
  for (int i = 1; i <= 26; ++i) record.DiggerList.push_back({i, 10, 4, 1234, true});
  for (int i = 0; i < 110; ++i) record.PurchaseList.push_back({1000 + i, 3, now});
  // The largest product, 29 * 71,234,567 = 2,065,802,443, still fits a 32-bit int; from i = 31 on
  // it would overflow.
  for (int i = 0; i < 30; ++i) record.RandomSeeds.push_back(i * 71'234'567);
  for (const E_ItemType type : EnumValues<E_ItemType>()) record.Inventory[type] = BigNumber(123'456);
  for (const E_GearType type : EnumValues<E_GearType>()) record.Gears[type] = {type, 80, 7};
  for (const E_GameMode mode : EnumValues<E_GameMode>()) record.GameRecordMap[mode].EnterDate = now;
  record.GameRecordMap[E_GameMode::Stage].RecievedClearRewardList.assign(360, "10_6_6");
  record.EventOneTimeRecord.emplace().RankList.assign(100, {"#NL_abc123", 500'000});
  record.AdventureRecord.emplace();
  for (int i = 0; i < 100; ++i) record.AdventureRecord->ClearRecords[i] = now;
  return record;
}

// The record is built before the loop, so its cost is not timed, and the size is taken from one
// more serialization after it.
void SerializeLateGameRecord(benchmark::State& state) {
  const UserData record = LateGameRecord();
  for (auto _ : state) benchmark::DoNotOptimize(SerializeUserData(record));
  state.counters["bytes"] = static_cast<double>(SerializeUserData(record).size());
}
BENCHMARK(SerializeLateGameRecord)->Unit(benchmark::kMillisecond);

/// On the shipped platform, which unlike playtest's waits for the disk.
void FrameThatSaves(benchmark::State& state) {
  constexpr float kFrame = 1 / 60.0f;
  // Locals are destroyed in reverse order: the App goes first, then the platform, and last the
  // folder whose path the platform was given.
  const TempFolder folder;
  const DesktopPlatform platform(folder.Path());
  App app;
  while (Scene::Name() != kLobbyScene) app.Tick(kFrame);
  GameRoot::UDS().GetUD() = LateGameRecord();

  FrameMeter frames;
  for (auto _ : state) {
    frames.Restart();
    GameRoot::UDS().Save(true);
    app.Tick(kFrame);
    frames.EndFrame();
    // The pause follows EndFrame and so stays out of the metered frame, though the benchmark's own
    // wall time includes it.
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  }
  frames.Report(state);
}
BENCHMARK(FrameThatSaves)->Iterations(60);

/// A start with as many modules as a player may hold, in a save and its backup: what the store and the record do
/// between reading the files and the lobby.
void LoadSaveOfEveryModule(benchmark::State& state) {
  constexpr float kFrame = 1 / 60.0f;
  const TempFolder folder;
  const DesktopPlatform platform(folder.Path());
  App app;
  while (Scene::Name() != kLobbyScene) app.Tick(kFrame);
  UserDataSystem& player = GameRoot::UDS();
  player.GetUD() = LateGameRecord();
  const int module = BoardModuleData::BoardModuleDataList.front().index;
  player.GetUD().BoardModuleList.clear();
  for (int i = 0; i < Const::MAX_BOARD_MODULE_COUNT; ++i) {
    player.GetUD().BoardModuleList.push_back({fmt::format("{:08}", i), module, i % 40 + 1});
  }
  // Twice, so that the file before holds them too.
  player.SaveNow();
  player.SaveNow();

  for (auto _ : state) {
    player.Load();
    benchmark::DoNotOptimize(player.GetUD().BoardModuleList.size());
  }
  // A load that dropped modules would have less to do and look faster, so a wrong count turns the
  // result into an error.
  if (player.GetUD().BoardModuleList.size() != Const::MAX_BOARD_MODULE_COUNT) state.SkipWithError("modules were lost");
}
BENCHMARK(LoadSaveOfEveryModule)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

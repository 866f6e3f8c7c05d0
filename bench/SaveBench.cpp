#include <benchmark/benchmark.h>

#include "game/model/player/SaveFormat.h"

namespace velkaro {
namespace {

UserData LateGameRecord() {
  const DateTime now(2026, 1, 5, 12, 0, 0);
  UserData record;
  for (int i = 0; i < 500; ++i) record.BoardModuleList.push_back({fmt::format("{:08}", i), 101, i % 40 + 1});
  for (int i = 1; i <= 26; ++i) record.DiggerList.push_back({i, 10, 4, 1234, true});
  for (int i = 0; i < 110; ++i) record.PurchaseList.push_back({1000 + i, 3, now});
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

void SerializeLateGameRecord(benchmark::State& state) {
  const UserData record = LateGameRecord();
  for (auto _ : state) benchmark::DoNotOptimize(SerializeUserData(record));
  state.counters["bytes"] = static_cast<double>(SerializeUserData(record).size());
}
BENCHMARK(SerializeLateGameRecord)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

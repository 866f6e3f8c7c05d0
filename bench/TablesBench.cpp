#include <benchmark/benchmark.h>

#include "game/model/tables/TableLoader.h"
#include "platform/Folders.h"

namespace velkaro {
namespace {

/// From the file on disk to twenty filled tables. The budget is 50 ms.
void LoadAllTables(benchmark::State& state) {
  for (auto _ : state) TableLoader::LoadAllNow(DefaultAssetsFolder() / "data" / "GameData");
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

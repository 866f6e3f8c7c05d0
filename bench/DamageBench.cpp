#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/model/tables/TableLoader.h"
#include "platform/testing/TestPlatform.h"

namespace velkaro {
namespace {

/// Worked out for every hit of a run, and dearest for a player who has every digger at its best.
void DamageOfOneHit(benchmark::State& state) {
  const TestPlatform platform;
  const Engine engine;
  TableLoader::LoadAllNow();
  Scene::Root().name = "InGameScene";
  for (const DiggerData& digger : DiggerData::DiggerDataList) {
    GameRoot::UDS().GetUD().DiggerList.push_back({.Index = digger.index, .Level = 10, .Grade = 4, .IsUnlock = true});
  }
  const GearData& gun = GearData::GearDataList.Get(&GearData::gear_type, E_GearType::MachineGun);
  for (auto _ : state) benchmark::DoNotOptimize(Balancing::GetGearDamage(gun));
}
BENCHMARK(DamageOfOneHit);

}  // namespace
}  // namespace velkaro

// The adventure map at its fullest: every object of a galaxy, the wanderers, the radar and a job on every digger.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameMeter.h"
#include "game/adventure/AdventureManager.h"
#include "game/model/GameRoot.h"
#include "game/model/tables/DiggerData.h"
#include "game/shell/SceneStackManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

constexpr int kFrames = 1200;

int DiggerRow(E_DiggerType type) { return DiggerData::DiggerDataList.Get(&DiggerData::digger_type, type).index; }

/// A season under way on the galaxy with the most objects, and the ship loaded. Returns the milliseconds that the map
/// took from the change of scene until it stood.
double EnterFullestMap(Driver& game) {
  game.Run("progress 0 5 1\n equip Digger_Saw_A 2\n equip Digger_Ball_A 1\n equip Hive\n equip Volcano\n wait 1");
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  season.IsStartAdventure = true;
  season.CurrentMapIdx = season.UnlockedSpace = 3;
  season.EquipDigger(0, DiggerRow(E_DiggerType::Saw_A));
  season.EquipDigger(1, DiggerRow(E_DiggerType::Ball_A));
  season.EquipePlanetWeapon(0, E_GearType::Hive);
  season.EquipePlanetWeapon(1, E_GearType::Volcano);
  GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = true;
  season.CheckDailyReset();
  const auto start = std::chrono::steady_clock::now();
  SceneStackManager::Instance().PushScene(kAdventureScene, true);
  game.WaitUntil([] { return AdventureManager::Instance() && AdventureManager::Instance()->IsPrepared(); }, "the map");
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  // Jobs on both diggers, so that their workers and times are shown too.
  int jobs = 0;
  for (const Ref<AdventureObject>& obj : AdventureManager::Instance()->adventureMap->objects) {
    if (jobs < 2 && obj->node.IsActive() && obj->digger) {
      season.Enter(obj->Info());
      ++jobs;
    }
  }
  game.Wait(1);
  return took.count();
}

/// Flies a square round the map, holding the keys as a player would.
void Fly(Driver& game, int frames, const std::function<void()>& eachFrame) {
  static constexpr Input::Key kLegs[] = {Input::Key::Right, Input::Key::Up, Input::Key::Left, Input::Key::Down};
  game.onFrame = eachFrame;
  for (int frame = 0; frame < frames; frame += 120) {
    const Input::Key key = kLegs[(frame / 120) % 4];
    Input::Get().KeyDown(key);
    game.Tick(120);
    Input::Get().KeyUp(key);
  }
  game.onFrame = {};
}

void AdventureMapFlight(benchmark::State& state) {
  FrameMeter frames;
  double load = 0;
  for (auto _ : state) {
    Driver game;
    load = EnterFullestMap(game);
    frames.Restart();
    Fly(game, kFrames, [&] { frames.EndFrame(); });
  }
  frames.Report(state);
  state.counters["load_ms"] = load;
}
BENCHMARK(AdventureMapFlight)->Iterations(1);

void AdventureMapDrawn(benchmark::State& state) {
  int most = 0;
  for (auto _ : state) {
    Driver game;
    EnterFullestMap(game);
    Fly(game, kFrames / 2, [&] {
      if (Time::Frame() % 20 != 0) return;
      game.Capture();
      most = std::max(most, game.Stats().at("draw_calls").get<int>());
    });
  }
  state.counters["draw_calls"] = most;
}
BENCHMARK(AdventureMapDrawn)->Iterations(1);

}  // namespace
}  // namespace velkaro

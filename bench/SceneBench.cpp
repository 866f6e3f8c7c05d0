// The changes of scene that a player makes most: from the lobby into a run and back, and to the adventure's map and
// back. Each counts its frames from the tap until the scene that it leads to has settled.

#include <benchmark/benchmark.h>

#include "FrameMeter.h"
#include "game/adventure/AdventureManager.h"
#include "game/model/GameRoot.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

constexpr int kRounds = 3;
constexpr const char* kSettle = "wait 1";

/// Where the adventure is open, with a season under way, so that the map opens without the first visit's radio.
void PrepareLobby(Driver& game) {
  game.Run("progress 0 5 1\n give Energy 500\n equip Digger_Saw_A 2\n equip Hive\n wait-for LobbyScene\n wait 1");
  AdventureRecord& season = *GameRoot::UDS().GetAdventureRecord();
  season.IsStartAdventure = true;
  GameRoot::UDS().GetUD().IsRecieveFirstAdventureReward = true;
  season.CheckDailyReset();
}

/// Closes what the lobby opens by itself on the way back, such as a chest or an offer, so that its buttons take taps.
void ClearLobby(Driver& game) {
  do {
    PopupManager::Instance().CloseAllPopup();
    game.Wait(1);
  } while (!PopupManager::Instance().IsEmpty());
}

/// Does `steps` with `meter` timing their frames, and none of the frames before or after.
void Timed(Driver& game, FrameMeter& meter, const std::function<void()>& steps) {
  meter.Restart();
  game.onFrame = [&meter] { meter.EndFrame(); };
  steps();
  game.onFrame = {};
}

void Timed(Driver& game, FrameMeter& meter, std::string_view script) {
  Timed(game, meter, [&] { game.Run(script); });
}

void Report(benchmark::State& state, const char* name, const FrameMeter& meter) {
  state.counters[fmt::format("{}_max_wall", name)] = meter.Wall().Max();
  state.counters[fmt::format("{}_max_cpu", name)] = meter.Cpu().Max();
  state.counters[fmt::format("{}_frames", name)] = static_cast<double>(meter.Wall().Count());
}

void SceneChanges(benchmark::State& state) {
  FrameMeter intoRun, outOfRun, intoMap, outOfMap;
  for (auto _ : state) {
    Driver game;
    PrepareLobby(game);
    for (int round = 0; round < kRounds; ++round) {
      ClearLobby(game);
      Timed(game, intoRun,
            fmt::format("wait-tap Btn_Start\n wait-for InGameScene\n wait-gone PageTransition\n {}", kSettle));
      // Given up at once: what the run itself costs is measured elsewhere.
      game.Run("back\n wait-tap Btn_Positive\n wait-for PopupStageResult\n wait 0.5");
      Timed(game, outOfRun, fmt::format("bot leave\n wait-for LobbyScene\n wait-gone PageTransition\n {}", kSettle));

      ClearLobby(game);
      Timed(game, intoMap, [&] {
        game.Run("wait-tap Btn_Adventure");
        game.WaitUntil([] { return AdventureManager::Instance() && AdventureManager::Instance()->IsPrepared(); },
                       "the map");
        game.Run(kSettle);
      });
      game.Run("wait-tap Btn_Exit");
      Timed(game, outOfMap,
            fmt::format("wait-tap Btn_Positive\n wait-for LobbyScene\n wait-gone PageTransition\n {}", kSettle));
    }
  }
  Report(state, "run_in", intoRun);
  Report(state, "run_out", outOfRun);
  Report(state, "map_in", intoMap);
  Report(state, "map_out", outOfMap);
}
BENCHMARK(SceneChanges)->Iterations(1);

}  // namespace
}  // namespace velkaro

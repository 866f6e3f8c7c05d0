// The lobby's tabs: each opened for the first time and then switched to again and again, and each left standing.

#include <benchmark/benchmark.h>

#include "FrameMeter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "game/board/BoardFragment_ModuleList.h"
#include "game/diggers/Fragment_Digger.h"
#include "game/lobby/LobbyMenus.h"
#include "game/lobby/UI_Lobby.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/tutorial/TutorialManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

constexpr int kRounds = 4;

/// Ticks in a function of its own, inside which alone a profiler can be told to count (see performance.md).
[[gnu::noinline]] void MeasuredFrames(Driver& game, int frames) { game.Tick(frames); }

/// Late in the game, with every planet weapon held, so that each tab has all that it can show.
void FillLobby(Driver& game) {
  game.Run("progress 3 6 6\ngive Coin_A 900000\ngive Coin_B 90000\nwait-for LobbyScene\nwait 1");
  UserDataSystem& player = GameRoot::UDS();
  for (const E_GearType weapon : Const::kPlanetWeapons) {
    player.UnlockPlanetWeapon(weapon);
    player.GetPlanetWeapon(weapon)->Level = 7;
  }
  player.EquipPlanetWeapon(E_GearType::Volcano);
  player.RecieveFreePlanetCoin();
  player.GetUD().PlanetWeaponQuestLevel = 6;
  // The Digger tab's and the slot machine's first visits would hold the player in their tutorials.
  player.GetUD().IsRecieveFreeWarpCard = true;
  player.GetUD().SlotMachineUseCount = 1;
}

/// The slowest frame from the tap on a tab until it has settled, over the first opening of every tab and then rounds
/// of switching between them.
void TabsOpenAndSwitch(benchmark::State& state) {
  FrameMeter frames;
  for (auto _ : state) {
    Driver game;
    FillLobby(game);
    frames.Restart();
    game.onFrame = [&] { frames.EndFrame(); };
    for (int round = 0; round <= kRounds; ++round) {
      for (const E_LobbyMenu menu : UI_Lobby::kTabMenus) {
        if (!LobbyMenus::IsOpen(menu)) continue;
        game.Run(fmt::format("wait-tap Btn_Tab_{}\nwait 0.6", menu));
      }
    }
  }
  frames.Report(state);
}
BENCHMARK(TabsOpenAndSwitch)->Iterations(1);

/// A frame of the lobby on each tab once it has settled, where a player reads and decides: the update alone, since
/// drawing is the device's. A counter for each tab gives its mean; `mean_wall` and `mean_cpu` are the slowest tab's.
void LobbyIdleOnEachTab(benchmark::State& state) {
  constexpr int kFrames = 300;
  for (auto _ : state) {
    Driver game;
    FillLobby(game);
    double slowestWall = 0;
    double slowestCpu = 0;
    for (const E_LobbyMenu menu : UI_Lobby::kTabMenus) {
      if (!LobbyMenus::IsOpen(menu)) continue;
      game.Run(fmt::format("wait-tap Btn_Tab_{}\nwait 1", menu));
      FrameMeter frames;
      game.onFrame = [&] { frames.EndFrame(); };
      game.Tick(kFrames);
      game.onFrame = {};
      state.counters[fmt::format("tab_{}", menu)] = frames.Wall().Mean();
      slowestWall = std::max(slowestWall, frames.Wall().Mean());
      slowestCpu = std::max(slowestCpu, frames.Cpu().Mean());
    }
    state.counters["mean_wall"] = slowestWall;
    state.counters["mean_cpu"] = slowestCpu;
  }
}
BENCHMARK(LobbyIdleOnEachTab)->Iterations(1);

/// A frame of the Equipment tab on its first visit, standing while its tutorial points at the first card, which is
/// how a new player meets it and reads it.
void EquipmentTabWithPointer(benchmark::State& state) {
  constexpr int kFrames = 300;
  Driver game;
  game.Run("progress 3 6 6\nwait-for LobbyScene\nwait 1\nwait-tap Btn_Tab_Equipment\nwait 1.5");
  if (!TutorialManager::Instance().GetTarget()) return state.SkipWithError("no tutorial points on the tab");
  for (auto _ : state) {
    FrameMeter frames;
    game.onFrame = [&] { frames.EndFrame(); };
    MeasuredFrames(game, kFrames);
    game.onFrame = {};
    frames.Report(state);
  }
}
BENCHMARK(EquipmentTabWithPointer)->Iterations(1);

/// A frame of the Board tab while a list of 300 floor modules scrolls.
void BoardModuleListScroll(benchmark::State& state) {
  Driver game;
  game.Run(
      "progress 0 5 2\nmodule Floor_Gun 300\nwait-for LobbyScene\nwait 1\ntap Btn_Tab_Board\nwait 1.5\n"
      "tap Btn_Board_Tab_Modules\nwait 1\ntap Btn_Kind_Floor\nwait 1");
  auto* list = Scene::FindComponent<BoardFragment_ModuleList>();
  if (!list) return state.SkipWithError("no module list");
  ScrollAndMeasure(state, game, list->node.Get<ScrollView>());
}
BENCHMARK(BoardModuleListScroll)->Iterations(600)->Unit(benchmark::kMillisecond);

/// The slowest frame from the tap that opens the Board tab's module list until it has settled, and through a switch of
/// its kind away and back, with 300, 3,000 and the most modules that a player may hold, all of the kind shown first.
void BoardModuleListOpen(benchmark::State& state) {
  FrameMeter frames;
  for (auto _ : state) {
    Driver game;
    game.Run(fmt::format("progress 0 5 2\nmodule BM_Gun {}\nwait-for LobbyScene\nwait 1\ntap Btn_Tab_Board\nwait 1.5",
                         state.range(0)));
    frames.Restart();
    game.onFrame = [&] { frames.EndFrame(); };
    game.Run("tap Btn_Board_Tab_Modules\nwait 1\ntap Btn_Kind_Floor\nwait 1\ntap Btn_Kind_Weapon\nwait 1");
    game.onFrame = {};
  }
  frames.Report(state);
}
BENCHMARK(BoardModuleListOpen)->Arg(300)->Arg(3'000)->Arg(Const::MAX_BOARD_MODULE_COUNT)->Iterations(3);

/// A frame of the Digger tab while its grid of every digger scrolls.
void DiggerGridScroll(benchmark::State& state) {
  Driver game;
  FillLobby(game);
  game.Run("wait-tap Btn_Tab_Digger\nwait 1.5");
  auto* page = Scene::FindComponent<Fragment_Digger>();
  if (!page) return state.SkipWithError("no digger page");
  ScrollAndMeasure(state, game, *page->scrollRect);
}
BENCHMARK(DiggerGridScroll)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

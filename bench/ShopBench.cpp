// The shop page: built with every row it can list, then scrolled from end to end.

#include <benchmark/benchmark.h>

#include <chrono>

#include "FrameMeter.h"
#include "engine/ui/ScrollView.h"
#include "game/model/GameRoot.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// A crystal user far enough on for every package, with the arrival offers out of the way.
void OpenLobby(Driver& game) {
  game.Run("progress 3 6 6\n give Crystal 900\n wait-for LobbyScene\n wait 2");
  PopupManager::Instance().CloseAllPopup();
  game.Wait(1);
}

/// From the tap to the first frame that shows the whole page, cards and all.
void ShopPageBuild(benchmark::State& state) {
  Driver game;
  OpenLobby(game);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PopupManager::Instance().Add("Fragment_Shop", E_PopupType::DoNotClose, {});
    game.Tick(2);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    PopupManager::Instance().CloseAllPopup();
    game.Wait(1);
  }
}
BENCHMARK(ShopPageBuild)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// The slowest frames of a scroll down the package page and back.
void ShopPageScroll(benchmark::State& state) {
  FrameMeter frames;
  for (auto _ : state) {
    Driver game;
    OpenLobby(game);
    game.Run("tap Btn_HUD_Shop\n wait 1");
    frames.Restart();
    game.onFrame = [&] { frames.EndFrame(); };
    for (int pass = 0; pass < 6; ++pass) {
      game.Run(pass < 3 ? "drag 270 820 270 200 0.4\n wait 0.6" : "drag 270 200 270 820 0.4\n wait 0.6");
    }
  }
  frames.Report(state);
}
BENCHMARK(ShopPageScroll)->Iterations(1);

}  // namespace
}  // namespace velkaro

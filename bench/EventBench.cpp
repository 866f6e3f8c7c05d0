// The event's leaderboard and its runs.

#include <benchmark/benchmark.h>

#include <sstream>

#include "FrameMeter.h"
#include "engine/Engine.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "game/model/GameRoot.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// From the tap to the frame in which the leaderboard of a hundred stands: its rows, the player's and the layout.
void RankingPopupBuild(benchmark::State& state) {
  Driver game;
  game.WaitForLobby();
  game.Run("progress 0 2 4\nwait 0.5");
  for (auto _ : state) {
    RootPopup& popup = PopupManager::Instance().Add("PopupOneTimeEvent_Ranking");
    game.Tick();
    state.PauseTiming();
    popup.Close();
    game.Tick(2);
    state.ResumeTiming();
  }
}
BENCHMARK(RankingPopupBuild)->Unit(benchmark::kMillisecond);

/// A frame of the whole game while the leaderboard, with all its hundred rows, is dragged up and down.
void RankingScroll(benchmark::State& state) {
  Driver game;
  game.WaitForLobby();
  game.Run("progress 0 2 4\nwait 0.5");
  RootPopup& popup = PopupManager::Instance().Add("PopupOneTimeEvent_Ranking");
  game.Wait(0.6f);
  for (int page = 0; page < 4; ++page) {
    game.Run("wait 0.1");
    // To the foot of the list, where its button for more rows is.
    ScrollView& rows = *popup.node.FindInChildren<ScrollView>();
    rows.SetOffset(rows.MaxOffset());
    game.Run("tap Btn_LoadMore\nwait 1");
  }
  ScrollAndMeasure(state, game, *popup.node.FindInChildren<ScrollView>());
}
BENCHMARK(RankingScroll)->Iterations(600)->Unit(benchmark::kMillisecond);

/// A whole event run played by the bot, against the time that it takes to play.
void EventRun(benchmark::State& state) {
  for (auto _ : state) {
    Driver game;
    // The bot's line would break the figures' report on the standard output.
    std::ostringstream said;
    game.out = &said;
    game.WaitForLobby();
    game.Run("progress 0 2 5\ngear-levels 6\nenter Event_A");
    const auto start = std::chrono::steady_clock::now();
    const double played = Time::Now(TimeBase::Real);
    game.Run("bot run");
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["played_s"] = Time::Now(TimeBase::Real) - played;
    state.counters["times_real_time"] = (Time::Now(TimeBase::Real) - played) / wall;
  }
}
BENCHMARK(EventRun)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace velkaro

// The whole game, played by playtest's driver. A frame counts from the end of the one before, so it includes whatever
// the bot or a script did in between. Each of these is meant to have a process to itself, in which nothing is warm.

#include <benchmark/benchmark.h>

#include "FrameMeter.h"
#include "game/model/rules/Rules.h"
#include "game/run/GameManager.h"
#include "game/run/board/Board.h"
#include "game/run/bosses/Boss.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

struct Loadout {
  const char* planetWeapon;
  const char* modules;
  std::array<E_GearType, 4> gears;
  const char* boss;
};

using enum E_GearType;

/// Between them they have every gear.
constexpr std::array kLoadouts{
    Loadout{"Hive", "Magic", {MachineGun, Drone, Ball, Missile}, "Boss_Eel"},
    Loadout{"Volcano", "Heaven", {MachineGun, RobotFactory, MrDynamite, DiceBuster}, "Boss_IceCrystal"},
    Loadout{"Shell", "Electro", {MachineGun, Saw, DoublePang, Plasmatron}, "Boss_CrabRed"},
    Loadout{"IronDragon", "Flamer", {MachineGun, Missile, Ball, DiceBuster}, "Boss_Gas"},
};

/// The rig has every card and no gear levels, so deep in the game the boss outlasts the measurement.
void StartHeaviestFight(Driver& game, const Loadout& loadout) {
  game.Run(fmt::format(R"(progress 20 6 6
                          equip {0}
                          equip Machine_{1}
                          equip Floor_{1}
                          equip BM_{1}
                          equip BM_{1}
                          equip Digger_MachineGun_A 4
                          equip Digger_Ball_A 4
                          equip Digger_Worker_A 4
                          enter Stage)",
                       loadout.planetWeapon, loadout.modules));
  GameManager& run = GameManager::Instance();
  for (const SkillData& card : SkillData::SkillDataList) {
    const bool isCarried = std::ranges::count(loadout.gears, card.gear_type) || card.gear_type == Worker ||
                           EnumName(card.gear_type) == loadout.planetWeapon;
    while (isCarried && run.GetSkillLevel(card.skill_type) < card.max_level) run.AddSkill(card, false);
  }
  game.Run(fmt::format("boss {}", loadout.boss));
}

/// Half a minute of the fight with each loadout, calling `look` after every frame of it.
void FightHeaviest(const std::function<void()>& begin, const std::function<void(Driver&)>& look) {
  constexpr int kFrames = 30 * 60;
  for (const Loadout& loadout : kLoadouts) {
    Driver game;
    StartHeaviestFight(game, loadout);
    int frames = 0;
    game.onFrame = [&] {
      GameManager::Instance().GetBoard().SetInvincible(true);
      if (!GameManager::Instance().IsBossBattle() || !PopupManager::Instance().IsEmpty()) return begin();
      look(game);
      ++frames;
    };
    begin();
    RunBot(game, RunBot::Style::Idle).PlayUntil([&] { return frames >= kFrames; });
  }
}

void HeaviestRun(benchmark::State& state) {
  FrameMeter frames;
  for (auto _ : state) {
    FightHeaviest([&] { frames.Restart(); }, [&](Driver&) { frames.EndFrame(); });
  }
  frames.Report(state);
}
BENCHMARK(HeaviestRun)->Iterations(1);

/// Plays `frames` frames of the fight, timing those of the boss battle without a popup over it.
void FightOn(Driver& game, int frames, FrameMeter& meter) {
  int counted = 0;
  game.onFrame = [&] {
    if (!GameManager::Instance().IsBossBattle() || !PopupManager::Instance().IsEmpty()) return meter.Restart();
    meter.EndFrame();
    ++counted;
  };
  meter.Restart();
  RunBot(game, RunBot::Style::Idle).PlayUntil([&] { return counted >= frames; });
  game.onFrame = {};
}

/// `FightOn` in a function of its own, inside which alone a profiler can be told to count (see performance.md).
[[gnu::noinline]] void MeasuredFight(Driver& game, int frames, FrameMeter& meter) { FightOn(game, frames, meter); }

/// The heaviest fight with each loadout, kept going by `invincible`: the five seconds up to its mark of the fight,
/// given in seconds, and the nodes then. A fight whose cost grows with its length shows it as a later mark's figures
/// above an earlier one's. The first argument is the loadout, the second the mark.
void LongFight(benchmark::State& state) {
  constexpr int kWindow = 5 * 60;
  const Loadout& loadout = kLoadouts.at(state.range(0));
  for (auto _ : state) {
    Driver game;
    StartHeaviestFight(game, loadout);
    game.Run("invincible");
    // Some loadouts would kill their boss within the ten minutes.
    RunBot(game, RunBot::Style::Idle).PlayUntil([] { return GameManager::Instance().IsBossBattle(); });
    Boss& boss = *GameManager::Instance().GetBoss();
    boss.SetMaxHp(boss.GetMaxHp() * 1000);
    FrameMeter unmeasured;
    FrameMeter window;
    FightOn(game, static_cast<int>(state.range(1)) * 60 - kWindow, unmeasured);
    MeasuredFight(game, kWindow, window);
    state.counters["nodes"] = game.Stats().at("nodes").get<int>();
    window.Report(state);
  }
  state.SetLabel(fmt::format("{} against {}", loadout.planetWeapon, loadout.boss));
}
BENCHMARK(LongFight)->Iterations(1)->ArgsProduct({{0, 1, 2, 3}, {30, 600}});

/// The label gives the textures of the frame with the most calls, in their order.
void HeaviestRunDrawn(benchmark::State& state) {
  constexpr int kFramesAPicture = 20;
  int most = 0;
  std::string heaviest;
  for (auto _ : state) {
    FightHeaviest([] {},
                  [&](Driver& game) {
                    if (Time::Frame() % kFramesAPicture != 0) return;
                    game.Capture();
                    const int calls = game.Stats().at("draw_calls").get<int>();
                    if (calls <= most) return;
                    most = calls;
                    heaviest.clear();
                    for (const Json& call : game.TraceDrawCalls())
                      heaviest += call.at("texture").get<std::string>() + " ";
                  });
  }
  state.counters["draw_calls"] = most;
  state.SetLabel(heaviest);
}
BENCHMARK(HeaviestRunDrawn)->Iterations(1);

/// The first planet from a new save, with its lobby visits and spins.
void OrdinaryPlay(benchmark::State& state) {
  std::ostringstream unread;
  Driver game;
  game.out = &unread;
  game.WaitForLobby();
  FrameMeter frames;
  game.onFrame = [&] { frames.EndFrame(); };
  for (auto _ : state) game.Run("bot until 0 2 1");
  frames.Report(state);
}
BENCHMARK(OrdinaryPlay)->Iterations(1);

/// The slowest frame of the half second after any popup of the gallery has opened. The label names that popup.
void PopupOpening(benchmark::State& state) {
  constexpr int kFramesWatched = 30;
  FrameMeter frames;
  double slowest = 0;
  for (auto _ : state) {
    for (const auto& [key, open] : GallerySample::All()) {
      Driver game;
      game.WaitForLobby();
      Ref<RootPopup> front;
      int watched = kFramesWatched;
      game.onFrame = [&] {
        RootPopup* now = PopupManager::Instance().GetFrontPopup();
        if (now && now != front.Get()) watched = 0;
        front = now;
        if (!now || ++watched > kFramesWatched) return frames.Restart();
        if (const double took = frames.Elapsed().cpu; took > slowest) {
          slowest = took;
          state.SetLabel(now->node.name);
        }
        frames.EndFrame();
      };
      frames.Restart();
      open(game);
      game.Tick(kFramesWatched);
    }
  }
  frames.Report(state);
}
BENCHMARK(PopupOpening)->Iterations(1);

/// More chips than the glass holds, poured in at once.
void ChipHoard(benchmark::State& state) {
  Driver game;
  game.Run(
      "give Coin_A 9000\n pretend-spun\n give Chip_MachineGun 1000\n progress 0 2 2\n wait-for LobbyScene\n wait 3");
  FrameMeter frames;
  game.onFrame = [&] { frames.EndFrame(); };
  for (auto _ : state) game.Run("wait-tap Btn_Tab_SlotMachine\n wait-for PopupUpgradeLevelUp 60");
  frames.Report(state);
}
BENCHMARK(ChipHoard)->Iterations(1);

}  // namespace
}  // namespace velkaro

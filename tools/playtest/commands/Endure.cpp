// endure RUNS: plays that many runs of every level and every mode in turn, and fails if the lobby has grown since the
// first.

#include <malloc.h>

#include <ostream>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/model/GameRoot.h"
#include "game/model/rules/Rules.h"
#include "game/shell/SceneStackManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

constexpr double kMostMemoryGrowth = 1.1;
/// For whatever the return to the lobby sets off to come to rest.
constexpr float kRestSeconds = 10;
/// Longer than the pause between two of an idle thing's flourishes.
constexpr float kLookSeconds = 6;
constexpr float kLookStep = 0.1f;

#if __has_feature(address_sanitizer)
/// The sanitizer holds freed memory back, and reports leaks by itself.
constexpr bool kJudgesMemory = false;
#else
constexpr bool kJudgesMemory = true;
#endif

/// Which run comes when: mostly the stage, with every other mode among the first six, so that a short endurance
/// proves that each leaves the lobby as it found it. The first, after which the lobby is measured, is a stage run.
E_GameMode ModeOfRun(int number) {
  using enum E_GameMode;
  static constexpr std::array kModes{Stage, Event_A, Adventure_A, Stage,    Event_B, Adventure_Boss_A,
                                     Stage, Stage,   Stage,       Dungeon_A};
  return kModes[number % kModes.size()];
}

/// From the last level backwards, so that the first run already brings what only later levels have, such as the banner.
void PlayRun(Driver& game, int number) {
  const int stage = Const::MAX_STAGE - number % Const::MAX_STAGE;
  const int level = Const::MAX_STAGE_LEVEL - (number + number / Const::MAX_STAGE) % Const::MAX_STAGE_LEVEL;
  const E_GameMode mode = ModeOfRun(number);
  game.Run(fmt::format("progress 0 {} {}\n enter {}", stage, level, mode));
  RunBot bot(game);
  bot.Play();
  bot.Leave();
  game.WaitForHome();
  // An adventure run comes back to the map, which the player leaves for the lobby, once they have answered what came
  // over it on the way, such as an ad break's gift.
  if (Scene::Name() == kAdventureScene) {
    const auto canLeave = [&] {
      if (game.CanTap("Btn_Exit")) return true;
      bot.AnswerPopup();
      return false;
    };
    game.WaitUntil(canLeave, "the map's way home");
    game.Run("tap Btn_Exit\nwait-tap Btn_Positive");
  }
  game.WaitForLobby();
}

/// The page differs with the player's progress and with the time-limited offers that are running, which come and go
/// by the hour. So it is always measured at the same progress, with the offers opened afresh.
Json MeasureLobby(Driver& game) {
  GameRoot::UDS().GetUD().PackageOpenDateMap.clear();
  game.Run("progress 0 6 6");
  do {
    PopupManager::Instance().CloseAllPopup();
    game.Wait(kRestSeconds);
  } while (!PopupManager::Instance().IsEmpty());
  Json figures = game.Stats();
  // Idle things shine and bob now and then. What has been left behind is there at every look, so the least counts.
  for (float waited = 0; waited < kLookSeconds; waited += kLookStep) {
    game.Wait(kLookStep);
    const Engine::Counts counts = Engine::Get().Count();
    figures["tasks"] = std::min(figures["tasks"].get<int>(), counts.tasks);
    figures["tweens"] = std::min(figures["tweens"].get<int>(), counts.tweens);
  }
  figures["heap_mb"] = static_cast<double>(mallinfo2().uordblks) / (1 << 20);
  return figures;
}

/// How many nodes there are at each path.
Json Census() {
  std::map<std::string, int> counts;
  for (Node* root : {&Scene::Root(), &Scene::Persistent()}) root->ForEach([&](Node& node) { ++counts[node.Path()]; });
  return counts;
}

void Endure(Driver& game, Arguments& args) {
  const int runs = args.Int();
  game.WaitForLobby();
  PlayRun(game, 0);
  const Json first = MeasureLobby(game);
  const Json firstNodes = Census();
  for (int number = 1; number < runs; ++number) PlayRun(game, number);
  const Json last = MeasureLobby(game);

  Json report{{"runs", runs}};
  for (const char* figure : {"nodes", "tasks", "tweens", "rss_mb", "heap_mb"})
    report[figure] = {first[figure], last[figure]};
  *game.out << JsonText(report) << std::endl;

  if (last["nodes"] != first["nodes"]) {
    throw std::runtime_error("the lobby's nodes have changed: " + JsonText(Json::diff(firstNodes, Census())));
  }
  for (const char* count : {"tasks", "tweens"}) {
    if (last[count] != first[count]) throw std::runtime_error(fmt::format("the lobby's {} have changed", count));
  }
  if (kJudgesMemory && last["rss_mb"].get<double>() > kMostMemoryGrowth * first["rss_mb"].get<double>()) {
    throw std::runtime_error("the memory has grown");
  }
}

const Command kEndure{"endure", Endure};

}  // namespace
}  // namespace velkaro

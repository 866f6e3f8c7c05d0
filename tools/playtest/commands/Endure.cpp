// endure RUNS: plays that many runs of every level in turn, and fails if the lobby has grown since the first.

#include <ostream>

#include "game/model/rules/Rules.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

constexpr double kMostMemoryGrowth = 1.1;
/// For whatever the return to the lobby sets off to come to rest.
constexpr float kRestSeconds = 10;

#if __has_feature(address_sanitizer)
/// The sanitizer holds freed memory back, and reports leaks by itself.
constexpr bool kJudgesMemory = false;
#else
constexpr bool kJudgesMemory = true;
#endif

void PlayRun(Driver& game, int number) {
  const int stage = number % Const::MAX_STAGE + 1;
  const int level = (number + number / Const::MAX_STAGE) % Const::MAX_STAGE_LEVEL + 1;
  game.Run(fmt::format("progress 0 {} {}\n enter {}", stage, level, number % 10 == 9 ? "Dungeon_A" : "Stage"));
  RunBot bot(game);
  bot.Play();
  bot.Leave();
  game.WaitForLobby();
}

/// The page differs with the player's progress, so it is always measured at the same.
Json MeasureLobby(Driver& game) {
  game.Run("progress 0 6 6");
  do {
    PopupManager::Instance().CloseAllPopup();
    game.Wait(kRestSeconds);
  } while (!PopupManager::Instance().IsEmpty());
  return game.Stats();
}

void Endure(Driver& game, Arguments& args) {
  const int runs = args.Int();
  game.WaitForLobby();
  PlayRun(game, 0);
  const Json first = MeasureLobby(game);
  for (int number = 1; number < runs; ++number) PlayRun(game, number);
  const Json last = MeasureLobby(game);

  Json report{{"runs", runs}};
  for (const char* figure : {"nodes", "tasks", "tweens", "rss_mb"}) report[figure] = {first[figure], last[figure]};
  *game.out << JsonText(report) << std::endl;

  for (const char* count : {"nodes", "tasks", "tweens"}) {
    if (last[count] != first[count]) throw std::runtime_error(fmt::format("the lobby's {} have changed", count));
  }
  if (kJudgesMemory && last["rss_mb"].get<double>() > kMostMemoryGrowth * first["rss_mb"].get<double>()) {
    throw std::runtime_error("the memory has grown");
  }
}

const Command kEndure{"endure", Endure};

}  // namespace
}  // namespace velkaro

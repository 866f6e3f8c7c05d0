#include <map>
#include <ostream>

#include "game/run/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/GameBot.h"

namespace velkaro {
namespace {

RunBot::Style StyleOf(Arguments& arguments) {
  if (!arguments.HasMore()) return RunBot::Style::Active;
  if (const std::string word = arguments.Word(); word != "idle") throw std::runtime_error("unknown style " + word);
  return RunBot::Style::Idle;
}

/// The words that leave a habit alone, or all of them.
GameBot::Habits HabitsOf(Arguments& arguments) {
  using enum GameBot::Habit;
  static const std::map<std::string, GameBot::Habits, std::less<>> kLeftAlone{
      {"no-upgrades", GameBot::kAllHabits},
      {"gears-only", {Diggers, PlanetWeapons, Events, Board, Adventure, Guide, Mining}},
      {"no-spins", {Spins}},
      {"no-diggers", {Diggers}},
      {"no-planet-weapons", {PlanetWeapons}},
      {"no-events", {Events}},
      {"no-board", {Board}},
      {"no-adventure", {Adventure}},
      {"no-guide", {Guide}},
      {"no-mining", {Mining}},
  };
  GameBot::Habits habits = GameBot::kAllHabits;
  while (arguments.HasMore()) {
    const std::string word = arguments.Word();
    const auto found = kLeftAlone.find(word);
    if (found == kLeftAlone.end()) throw std::runtime_error("unknown habit " + word);
    for (const GameBot::Habit habit : found->second) habits.erase(habit);
  }
  return habits;
}

/// CHAPTER STAGE LEVEL [MAX_RUNS [no-upgrades | gears-only | no-spins | no-diggers | no-planet-weapons | no-events |
/// no-board | no-adventure | no-guide | no-mining ...]]
void PlayGame(Driver& game, Arguments& arguments) {
  constexpr int kDefaultMaxRuns = 500;
  const GameBot::Progress goal{arguments.Int(), arguments.Int(), arguments.Int()};
  const int maxRuns = arguments.HasMore() ? arguments.Int() : kDefaultMaxRuns;
  GameBot(game, HabitsOf(arguments)).Reach(goal, maxRuns);
}

/// DAYS RUNS_A_DAY [HABIT...]
void PlayDays(Driver& game, Arguments& arguments) {
  const double days = arguments.Number();
  const int runsADay = arguments.Int();
  GameBot(game, HabitsOf(arguments)).PlayFor(TimeSpan::FromDays(days), runsADay);
}

/// `bot run [idle]` plays to the result, `bot to NAME [idle]` until that is there and `bot depth METRES` that far down.
/// `bot leave` leaves the result, and `bot until` and `bot days` play the whole game.
void Bot(Driver& game, Arguments& arguments) {
  const std::string task = arguments.Word();
  if (task == "run") {
    *game.out << RunBot(game, StyleOf(arguments)).Play().ToJson().dump() << '\n';
  } else if (task == "to") {
    const std::string name = arguments.Word();
    RunBot(game, StyleOf(arguments)).PlayUntil([&] { return game.IsThere(name); });
  } else if (task == "depth") {
    RunBot(game).PlayUntil([depth = arguments.Number()] {
      return -GameManager::Instance().GetBoardY() >= depth && PopupManager::Instance().IsEmpty();
    });
  } else if (task == "until") {
    PlayGame(game, arguments);
  } else if (task == "days") {
    PlayDays(game, arguments);
  } else if (task == "leave") {
    RunBot(game).Leave();
  } else {
    throw std::runtime_error("unknown task " + task);
  }
}

const Command kBot{"bot", Bot};

}  // namespace
}  // namespace velkaro

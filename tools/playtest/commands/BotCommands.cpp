#include <ostream>

#include "game/run/GameManager.h"
#include "game/shell/popups/PopupManager.h"
#include "playtest/Command.h"
#include "playtest/RunBot.h"

namespace velkaro {
namespace {

RunBot::Style StyleOf(Arguments& arguments) {
  if (!arguments.HasMore()) return RunBot::Style::Active;
  if (const std::string word = arguments.Word(); word != "idle") throw std::runtime_error("unknown style " + word);
  return RunBot::Style::Idle;
}

/// `bot run [idle]` plays to the result, `bot to NAME [idle]` until that is there and `bot depth METRES` that far down.
/// `bot leave` leaves the result.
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
  } else if (task == "leave") {
    RunBot(game).Leave();
  } else {
    throw std::runtime_error("unknown task " + task);
  }
}

const Command kBot{"bot", Bot};

}  // namespace
}  // namespace velkaro

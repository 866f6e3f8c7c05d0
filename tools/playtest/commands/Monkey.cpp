#include "engine/render/Screen.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

/// Some ninety seconds of pawing at the screen.
constexpr int kActionsUntilStuck = 300;

Vec2 AnyPoint(Driver& game) { return Screen::Viewport().At({game.chance.Value(), game.chance.Value()}); }

void DoAnything(Driver& game) {
  const int roll = game.chance.Range(0, 100);
  const std::vector<Node*> buttons = game.TappableButtons();
  if (roll < 55 && !buttons.empty()) {
    game.Tap(*buttons[game.chance.Range(0, static_cast<int>(buttons.size()))]);
  } else if (roll < 72) {
    const Vec2 point = AnyPoint(game);
    game.TapAt(point, game.chance.Range(0.0f, 0.1f));
  } else if (roll < 78) {
    const Vec2 from = AnyPoint(game);
    const Vec2 to = AnyPoint(game);
    game.Drag(from, to, game.chance.Range(0.05f, 0.4f));
  } else if (roll < 82) {
    game.Back();
  } else if (roll < 83) {
    game.GetApp().SetPaused(true);
    game.Wait(game.chance.Range(0.0f, 2.0f));
    game.GetApp().SetPaused(false);
  } else {
    game.Wait(game.chance.Range(0.0f, 2.5f));
  }
  // Only a few frames, since faults hide in taps that come while something is still opening or closing.
  game.Tick(game.chance.Range(0, 10));
}

/// Where the player is and what they can do. Texts are left out, since a clock ticks on a dead screen too.
Json Situation(const Driver& game) {
  Json dump = game.Dump(false);
  dump.erase("texts");
  // Buttons come and go with the short guard after every tap, which is no sign of life.
  dump.erase("buttons");
  return dump;
}

void Monkey(Driver& game, Arguments& args) {
  Json last;
  int unchanged = 0;
  // It goes on past the count while nothing changes, to tell whether the game was left stuck.
  for (int left = args.Int(); left > 0 || unchanged > 0; --left) {
    DoAnything(game);
    game.CheckErrors();
    Json now = Situation(game);
    unchanged = now == last ? unchanged + 1 : 0;
    if (unchanged == kActionsUntilStuck)
      throw std::runtime_error("no input changes anything: " + JsonText(game.Dump(false)));
    last = std::move(now);
  }
}

const Command kMonkey{"monkey", Monkey};

}  // namespace
}  // namespace velkaro

// Waiting, input, the life cycle, and looking at the game.

#include <iostream>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Command.h"

namespace velkaro {
namespace {

float Patience(Arguments& args) { return args.HasMore() ? args.Number() : Driver::kPatience; }

/// A game that has just been launched has no scene until its first frame, which whatever looks at it must wait for.
Driver& Started(Driver& game) {
  if (Time::Frame() == 0) game.Tick();
  return game;
}

void WaitFor(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  game.WaitUntil([&] { return game.IsThere(name); }, name, Patience(args));
}

void WaitGone(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  Started(game).WaitUntil([&] { return !game.IsThere(name); }, name + " to go", Patience(args));
}

void WaitTap(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  game.WaitUntil([&] { return game.CanTap(name); }, name + " to take taps", Patience(args));
  game.Tap(name);
}

void Hold(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  game.Tap(name, args.Number());
}

void Drag(Driver& game, Arguments& args) {
  const Vec2 from = args.Point();
  const Vec2 to = args.Point();
  game.Drag(from, to, args.Number());
}

/// Holds a steering key: an arrow by its direction, or one of W, A, S and D.
void Key(Driver& game, Arguments& args) {
  const std::string name = args.Word();
  static const std::map<std::string, Input::Key, std::less<>> kKeys{
      {"left", Input::Key::Left}, {"a", Input::Key::Left}, {"right", Input::Key::Right}, {"d", Input::Key::Right},
      {"up", Input::Key::Up},     {"w", Input::Key::Up},   {"down", Input::Key::Down},   {"s", Input::Key::Down}};
  const auto key = kKeys.find(name);
  if (key == kKeys.end()) throw std::runtime_error("no steering key is called " + name);
  Input::Get().KeyDown(key->second);
  game.Wait(args.Number());
  Input::Get().KeyUp(key->second);
  game.Tick();
}

void Where(Driver& game, Arguments& args) {
  const Vec2 point = Screen::CanvasToWindow(CenterOf(*game.FindAll(args.Word()).at(0)));
  *game.out << fmt::format("{:.0f} {:.0f}", point.x, point.y) << std::endl;
}

/// As in the window, keys are lost on a screen without a text field, and no screen has one.
/// Into the field that has the focus, as a keyboard would: "\b" is the erase key, and the rest arrives as one text.
void Type(Driver& game, Arguments& args) {
  std::string text = args.Rest();
  for (size_t at; (at = text.find("\\b")) != std::string::npos;) {
    if (at > 0) Input::Get().Type(text.substr(0, at));
    Input::Get().Erase();
    text.erase(0, at + 2);
  }
  if (!text.empty()) Input::Get().Type(text);
  game.Tick();
}

void SkipTime(Driver& game, Arguments& args) { game.GetPlatform().SkipTime(TimeSpan::FromHours(args.Number())); }

/// A command that tests the dump's value at a pointer against a JSON value.
Command::Handler Check(bool (*holds)(const Json& actual, const Json& wanted)) {
  return [holds](Driver& game, Arguments& args) {
    const Json::json_pointer pointer(args.Word());
    const Json wanted = Json::parse(args.Rest());
    const Json dump = Started(game).Dump();
    if (!dump.contains(pointer)) throw std::runtime_error("the dump has no " + pointer.to_string());
    if (!holds(dump[pointer], wanted)) throw std::runtime_error("it is " + JsonText(dump[pointer]));
  };
}

// The order of an object's members does not count.
bool Equals(const Json& actual, const Json& wanted) { return nlohmann::json(actual) == nlohmann::json(wanted); }
bool Has(const Json& list, const Json& wanted) { return std::find(list.begin(), list.end(), wanted) != list.end(); }
bool Lacks(const Json& list, const Json& wanted) { return !Has(list, wanted); }

void ExpectError(Driver& game, Arguments& args) {
  const std::string text = args.Rest();
  game.options.allowErrors = false;
  for (const std::string& error : game.TakeErrors()) {
    if (error.find(text) != std::string::npos) return;
  }
  throw std::runtime_error("no such error was logged");
}

const Command kCommands[] = {
    {"wait", [](Driver& game, Arguments& args) { game.Wait(args.Number()); }},
    {"wait-for", WaitFor},
    {"wait-gone", WaitGone},
    {"wait-tap", WaitTap},
    {"tap", [](Driver& game, Arguments& args) { game.Tap(args.Word()); }},
    {"hold", Hold},
    {"tap-at", [](Driver& game, Arguments& args) { game.TapAt(args.Point()); }},
    {"drag", Drag},
    {"back", [](Driver& game, Arguments&) { game.Back(); }},
    {"key", Key},
    {"type", Type},
    {"pause", [](Driver& game, Arguments&) { game.GetApp().SetPaused(true); }},
    {"resume", [](Driver& game, Arguments&) { game.GetApp().SetPaused(false); }},
    {"restart", [](Driver& game, Arguments&) { game.Restart(); }},
    {"skip-time", SkipTime},
    {"shot", [](Driver& game, Arguments& args) { Started(game).Shot(args.Rest()); }},
    {"dump", [](Driver& game, Arguments&) { *game.out << JsonText(Started(game).Dump()) << std::endl; }},
    {"stats", [](Driver& game, Arguments&) { *game.out << JsonText(game.Stats()) << std::endl; }},
    {"draws", [](Driver& game, Arguments&) { *game.out << JsonText(Started(game).TraceDrawCalls()) << std::endl; }},
    {"where", Where},
    {"expect", Check(Equals)},
    {"expect-has", Check(Has)},
    {"expect-lacks", Check(Lacks)},
    {"allow-errors", [](Driver& game, Arguments&) { game.options.allowErrors = true; }},
    {"expect-error", ExpectError},
};

}  // namespace
}  // namespace velkaro

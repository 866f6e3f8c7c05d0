/*
 * Plays a script against the game and turns the outcome into an exit status. The options are
 * parsed and checked first, then the assets, and only then is the Driver built and fed line by
 * line. Failures travel as exceptions up to the outermost function, which prints them and returns
 * 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/render/Screen.h"
#include "platform/Localization.h"
#include "playtest/Driver.h"

namespace velkaro {
namespace {

/// A line at a time, so that a program at the other end of a pipe can answer what it sees.
void RunScript(Driver& game, const std::string& name) {
  std::ifstream file;
  if (name != "-") file.open(name);
  std::istream& stream = name == "-" ? std::cin : file;
  int number = 0;
  // Counting starts at 1 for the first line, and blank lines count too, so the numbers match those
  // in an editor.
  for (std::string line; std::getline(stream, line);) game.RunLine(line, ++number);
  // Reading to the end sets eof, even for an empty file. A file that never opened fails its first
  // read without it, and so ends here as an error.
  if (!stream.eof()) throw std::runtime_error("cannot read " + name);
}

int Main(int argc, char** argv) {
  DriverOptions options;
  std::string size = "540x960";
  std::string clock = "2026-01-05T12:00:00";
  std::string script;

  CLI::App flags{"Plays Velkaro from a script, without a window and on virtual time. See docs/playtest.md."};
  flags.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  flags.add_option("--data-dir", options.dataFolder, "The folder of the save; by default a temporary one");
  flags.add_option("--size", size, "The window's size, WxH")->capture_default_str();
  flags.add_option("--clock", clock, "The local time at the start")->capture_default_str();
  flags.add_option("--language", options.language, "The system's language: en, ko, ja, zh-tw or ru")
      ->check(CLI::IsMember(std::vector<std::string>(Localization::kLanguages.begin(), Localization::kLanguages.end())))
      ->capture_default_str();
  flags.add_flag("--developer-tools", options.developerTools, "Show the cheat button, in a debug build");
  flags.add_flag("--allow-errors", options.allowErrors, "Go on when the game logs an error");
  bool verbose = false;
  flags.add_flag("--verbose", verbose, "Print the game's info lines as well as its warnings and errors");
  flags.add_option("script", script, "The script's file, or - for the standard input")->required();
  // On a bad option or --help this macro returns from Main with the parser's own exit code, so
  // nothing below runs.
  CLI11_PARSE(flags, argc, argv);
  Log::SetInfoEnabled(verbose);

  const std::optional<DateTime> start = DateTime::Parse(clock, "yyyy-MM-ddTHH:mm:ss");
  if (!start) throw std::runtime_error("--clock takes a time such as 2026-01-05T12:00:00");
  options.clock = *start;
  options.size = Screen::ParseSize(size);
  Assets::Verify();

  Driver game(options);
  RunScript(game, script);
  game.Quit();
  // Comes after Quit, so that errors logged while the game shuts down can count as well.
  game.CheckErrors();
  return 0;
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  try {
    return velkaro::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return 1;
  }
}

#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "playtest/Driver.h"

namespace velkaro {

/// The words after a command's name, taken from left to right. One that is missing or malformed is thrown.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest(text) {}

  bool HasMore() const;
  std::string Word();
  int Int();
  float Number();
  Vec2 Point() { return {Number(), Number()}; }
  /// All that is left, spaces included.
  std::string Rest();

  /// A member of the enumeration, by name.
  template <class E>
  E Member() {
    const std::string word = Word();
    if (const auto member = ParseEnum<E>(word)) return *member;
    throw std::runtime_error("unknown name " + word);
  }

 private:
  std::string_view rest;
};

/// Adds a word to the script language. Declared in an anonymous namespace under commands/:
///   const Command kBack{"back", [](Driver& game, Arguments&) { game.Back(); }};
class Command {
 public:
  using Handler = std::function<void(Driver&, Arguments&)>;

  Command(std::string name, Handler handler);
  /// Throws for an unknown name.
  static const Handler& Find(const std::string& name);
};

/// Supplies a member of the dump.
class DumpSection {
 public:
  DumpSection(std::string name, std::function<Json()> describe);
  static void AddAllTo(Json& dump);
};

/// Opens a screen with sample data for `gallery`, starting from the lobby of a new game; its picture is named `key`.
/// A popup without a sample is opened as it comes. Declared under gallery/.
class GallerySample {
 public:
  using Opener = std::function<void(Driver&)>;

  GallerySample(std::string key, Opener open);
  /// With one for every popup.
  static std::map<std::string, Opener> All();
};

}  // namespace velkaro

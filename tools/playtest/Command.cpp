/*
 * Parses the words of a script line and keeps the tables of what scripts can use: commands, dump
 * sections and gallery samples. Constructing a Command, DumpSection or GallerySample only files
 * its function under a name; the objects themselves hold nothing. The static methods read the
 * tables later, when the driver runs a line or builds a dump.
 */
#include "playtest/Command.h"

#include "base/Text.h"
#include "engine/scene/Template.h"
#include "game/shell/popups/PopupManager.h"

namespace velkaro {
namespace {

// Includes '\r', so that a script with Windows line endings leaves no stray character in its last
// word.
constexpr std::string_view kSpaces = " \t\r";

/// One for each kind of entry, there before any static initialiser asks for it.
template <class Kind, class Entry>
std::map<std::string, Entry>& Registry() {
  // Being local to the function, the map is built on first use, whichever source file's statics
  // come first. Names are unique: registering one again replaces the earlier entry.
  static std::map<std::string, Entry> entries;
  return entries;
}

template <class T>
T Require(std::optional<T> number, const std::string& word) {
  if (!number) throw std::runtime_error(word + " is not a number");
  return *number;
}

}  // namespace

bool Arguments::HasMore() const { return rest.find_first_not_of(kSpaces) != std::string_view::npos; }

// Moves `rest` past the word but leaves the spaces behind it, which is why HasMore looks for a
// character that is not a space.
std::string Arguments::Word() {
  if (!HasMore()) throw std::runtime_error("an argument is missing");
  rest.remove_prefix(rest.find_first_not_of(kSpaces));
  const std::string_view word = rest.substr(0, rest.find_first_of(kSpaces));
  rest.remove_prefix(word.size());
  return std::string(word);
}

int Arguments::Int() {
  const std::string word = Word();
  return Require(Text::ParseInt(word), word);
}

float Arguments::Number() {
  const std::string word = Word();
  return Require(Text::ParseFloat(word), word);
}

// Starts with Word to drop leading spaces and to throw when nothing is left. Inner spaces survive
// and trailing ones go: "  big  star " gives "big  star". `rest` ends up empty, so nothing counts
// as a surplus argument.
std::string Arguments::Rest() {
  std::string text = Word();
  text += std::exchange(rest, {});
  return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

Command::Command(std::string name, Handler handler) {
  Registry<Command, Handler>()[std::move(name)] = std::move(handler);
}

const Command::Handler& Command::Find(const std::string& name) {
  const auto& handlers = Registry<Command, Handler>();
  if (!handlers.contains(name)) throw std::runtime_error("unknown command " + name);
  return handlers.at(name);
}

DumpSection::DumpSection(std::string name, std::function<Json()> describe) {
  Registry<DumpSection, std::function<Json()>>()[std::move(name)] = std::move(describe);
}

// A section replaces a member of the same name that the dump already has.
void DumpSection::AddAllTo(Json& dump) {
  for (const auto& [name, describe] : Registry<DumpSection, std::function<Json()>>()) dump[name] = describe();
}

GallerySample::GallerySample(std::string key, Opener open) {
  Registry<GallerySample, Opener>()[std::move(key)] = std::move(open);
}

std::map<std::string, GallerySample::Opener> GallerySample::All() {
  // A copy, so the default openers added below stay out of the registry. try_emplace leaves a
  // registered sample in place.
  std::map<std::string, Opener> samples = Registry<GallerySample, Opener>();
  for (const std::string& key : TemplateKeys()) {
    if (key.starts_with("Popup")) samples.try_emplace(key, [key](Driver&) { PopupManager::Instance().Add(key); });
  }
  return samples;
}

}  // namespace velkaro

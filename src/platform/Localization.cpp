/*
 * Loads one language's terms over the English ones and fills placeholders into them. Each filled
 * text is remembered with its key and values, and a change of language turns the terms being left
 * into a lookup from text to key. Translate uses both to find what made a shown text and makes it
 * again from the current terms.
 */
#include "platform/Localization.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Particle.h"
#include "base/Plural.h"
#include "base/SafeFile.h"
#include "base/Text.h"

namespace velkaro {
namespace {

constexpr std::string_view kEnglish = "en";
/// Filled texts in one generation: far more than all the screens of a scene show at once.
constexpr size_t kFilledGeneration = 4096;

/// Puts in place of each choice, "{0|crystal|crystals}", the form that the value of "{0}" takes in the language. A
/// placeholder that fills two places chooses by its first value.
std::string ChooseForms(std::string text, std::string_view language, const Localization::Values& values) {
  for (const auto& [placeholder, value] : values) {
    if (placeholder.size() < 2 || placeholder.back() != '}') continue;
    // "{0}" becomes "{0|", so in "{0|a|b}" the forms are read from index 3 up to the closing
    // brace, as "a|b".
    const std::string opening = placeholder.substr(0, placeholder.size() - 1) + '|';
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
      const size_t end = text.find('}', at);
      if (end == std::string::npos) break;
      const std::vector<std::string> forms =
          Text::Split(text.substr(at + opening.size(), end - at - opening.size()), '|');
      // A text may give fewer forms than the language tells apart; the index is then held at the
      // last, so 2 with two forms takes the second.
      const std::string form = forms[std::min<size_t>(Plural::Form(language, value), forms.size() - 1)];
      text.replace(at, end + 1 - at, form);
      at += form.size();
    }
  }
  return text;
}

}  // namespace

Localization::Localization(std::filesystem::path folder, std::string_view language) : folder(std::move(folder)) {
  SetLanguage(language);
}

void Localization::SetLanguage(std::string_view code) {
  const std::string chosen(std::ranges::find(kLanguages, code) != kLanguages.end() ? code : kEnglish);
  // The member starts empty, so the constructor's call always loads. Choosing the same language
  // again must not replace the texts of the one left before.
  if (chosen == language) return;
  Terms leaving = std::exchange(terms, ReadTerms(chosen));
  // merge leaves keys that are already there alone, so English fills only the gaps.
  if (chosen != kEnglish) terms.merge(ReadTerms(kEnglish));
  language = chosen;

  left.clear();
  // Where two terms read alike, either key gives a fitting text.
  for (auto& [key, text] : leaving) left.try_emplace(std::move(text), key);
}

bool Localization::Has(std::string_view key) const { return terms.contains(key); }

std::string Localization::Get(std::string_view key) {
  if (const auto found = terms.find(key); found != terms.end()) return found->second;
  // The set takes a key only once, which keeps a term asked for every frame from flooding the log.
  if (reported.emplace(key).second) Log::Error("There is no term '{}'", key);
  return std::string(key);
}

std::string Localization::Fill(std::string_view key, const Values& values) {
  // Choices go first, while the placeholders inside their forms can still be replaced below.
  std::string text = ChooseForms(Get(key), language, values);
  for (const auto& [placeholder, value] : values) {
    // With "{0}" given as "a" and then "b", "{0} and {0}" becomes "a and b". Replacing all at once
    // would give the first value both places.
    const bool isRepeated = std::ranges::count(values, placeholder, &Values::value_type::first) > 1;
    text = isRepeated ? Text::ReplaceFirst(text, placeholder, value) : Text::ReplaceAll(text, placeholder, value);
  }
  // Korean particles wait for the values, since the word before one may be a value.
  text = Particle::Choose(language, text);
  // Stored only in its final form, since that is what a screen later hands to Translate.
  Remember(text, {std::string(key), values});
  return text;
}

std::optional<std::string> Localization::Translate(std::string_view shown) {
  for (const auto* generation : {&filled, &filledBefore}) {
    const auto found = generation->find(shown);
    if (found == generation->end()) continue;
    // A copy, because the nested Translate and Fill calls may start a new generation and destroy
    // the entry found.
    Filled source = found->second;
    for (auto& [placeholder, value] : source.values) value = Translate(value).value_or(value);
    // Fill also remembers the new text, so the next change of language can find it in turn.
    return Fill(source.key, source.values);
  }
  if (const auto found = left.find(shown); found != left.end()) return Get(found->second);
  return std::nullopt;
}

void Localization::Remember(const std::string& text, Filled source) {
  // The full generation replaces the older one, so at most 8192 texts are held. A text filled
  // again moves into the current generation and lives on.
  if (filled.size() >= kFilledGeneration) filledBefore = std::exchange(filled, {});
  filled.insert_or_assign(text, std::move(source));
}

Localization::Terms Localization::ReadFile(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  Terms read;
  for (const std::string& rawLine : Text::Split(SafeFile::Read(file).value_or(""), '\n')) {
    const std::string_view line = Text::Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;

    // Only the first '=' divides the line, so the text itself may contain more.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      Log::Warning("{}: '{}' is not of the form 'Key = text'", name, line);
      continue;
    }
    const std::string_view key = Text::Trim(line.substr(0, equals));
    // emplace keeps the first definition of a key; a later one is only reported.
    if (!read.emplace(key, Text::ReplaceAll(Text::Trim(line.substr(equals + 1)), "\\n", "\n")).second) {
      Log::Warning("{}: '{}' is defined twice", name, key);
    }
  }
  return read;
}

Localization::Terms Localization::ReadTerms(std::string_view code) const {
  return ReadFile(folder / fmt::format("{}.txt", code));
}

}  // namespace velkaro

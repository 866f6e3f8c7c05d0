#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkaro {

/// The game's texts, from one `<language>.txt` a language: `Key = text` lines, `#` comments, `\n` for a line break.
/// A term that the current language lacks is taken from English.
///
/// Screens keep texts, not keys. So that a change of language can reach what is already on screen, it remembers
/// which term and which values made each text it filled, and knows every plain term of the language it left.
class Localization {
 public:
  static constexpr std::array<std::string_view, 5> kLanguages = {"en", "ko", "ja", "zh-tw", "ru"};

  /// Placeholders and what replaces them, in order.
  using Values = std::vector<std::pair<std::string, std::string>>;

  Localization(std::filesystem::path folder, std::string_view language);

  /// Anything not in kLanguages selects English.
  void SetLanguage(std::string_view code);
  const std::string& Language() const { return language; }

  bool Has(std::string_view key) const;
  /// A term that exists nowhere is logged as an error, once, and reads as its key.
  std::string Get(std::string_view key);
  /// The term with each placeholder replaced wherever it stands; the first of two alike takes the first value.
  std::string Fill(std::string_view key, const Values& values);

  /// A text that this gave out before the last change of language, in the current one; nothing for any other.
  /// Values that were texts of terms themselves, such as an item's name, are translated too. Numbers stay as they are.
  std::optional<std::string> Translate(std::string_view shown);

  /// The terms of one language file as they stand, without English behind them.
  static std::map<std::string, std::string, std::less<>> ReadFile(const std::filesystem::path& file);

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;
  struct Filled {
    std::string key;
    Values values;
  };

  Terms ReadTerms(std::string_view code) const;
  void Remember(const std::string& text, Filled source);

  std::filesystem::path folder;
  std::string language;
  Terms terms;
  /// The texts of the language left last, to their keys.
  std::map<std::string, std::string, std::less<>> left;
  /// Filled texts to what made them, in two generations, so that a counter that ticks every second cannot grow them
  /// without end while a screen's fixed texts are still found.
  std::map<std::string, Filled, std::less<>> filled, filledBefore;
  std::set<std::string> reported;
};

/// The text of a term in the current platform's language.
std::string Term(std::string_view key);

}  // namespace velkaro

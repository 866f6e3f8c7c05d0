#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace velkaro {

/// The game's texts, from one `<language>.txt` a language: `Key = text` lines, `#` comments, `\n` for a line break.
/// A term that the current language lacks is taken from English.
class Localization {
 public:
  static constexpr std::array<std::string_view, 5> kLanguages = {"en", "ko", "ja", "zh-tw", "ru"};

  Localization(std::filesystem::path folder, std::string_view language);

  /// Anything not in kLanguages selects English.
  void SetLanguage(std::string_view code);
  const std::string& Language() const { return language; }

  bool Has(std::string_view key) const;
  /// A term that exists nowhere is logged as an error, once, and reads as its key.
  std::string Get(std::string_view key);

 private:
  using Terms = std::map<std::string, std::string, std::less<>>;

  Terms ReadTerms(std::string_view code) const;

  std::filesystem::path folder;
  std::string language;
  Terms terms;
  std::set<std::string> reported;
};

/// The text of a term in the current platform's language.
std::string Term(std::string_view key);

}  // namespace velkaro

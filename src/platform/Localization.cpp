#include "platform/Localization.h"

#include <algorithm>

#include "base/Log.h"
#include "base/SafeFile.h"
#include "base/Text.h"

namespace velkaro {
namespace {

constexpr std::string_view kEnglish = "en";

}  // namespace

Localization::Localization(std::filesystem::path folder, std::string_view language) : folder(std::move(folder)) {
  SetLanguage(language);
}

void Localization::SetLanguage(std::string_view code) {
  language = std::ranges::find(kLanguages, code) != kLanguages.end() ? code : kEnglish;
  terms = ReadTerms(language);
  if (language != kEnglish) terms.merge(ReadTerms(kEnglish));
}

bool Localization::Has(std::string_view key) const { return terms.contains(key); }

std::string Localization::Get(std::string_view key) {
  if (const auto found = terms.find(key); found != terms.end()) return found->second;
  if (reported.emplace(key).second) Log::Error("There is no term '{}'", key);
  return std::string(key);
}

Localization::Terms Localization::ReadTerms(std::string_view code) const {
  const std::string name = fmt::format("{}.txt", code);
  Terms read;
  for (const std::string& rawLine : Text::Split(SafeFile::Read(folder / name).value_or(""), '\n')) {
    const std::string_view line = Text::Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;

    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      Log::Warning("{}: '{}' is not of the form 'Key = text'", name, line);
      continue;
    }
    const std::string_view key = Text::Trim(line.substr(0, equals));
    if (!read.emplace(key, Text::ReplaceAll(Text::Trim(line.substr(equals + 1)), "\\n", "\n")).second) {
      Log::Warning("{}: '{}' is defined twice", name, key);
    }
  }
  return read;
}

}  // namespace velkaro

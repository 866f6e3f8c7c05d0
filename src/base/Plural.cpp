#include "base/Plural.h"

#include <cctype>
#include <optional>

namespace velkaro::Plural {
namespace {

enum class Rules { English, Russian, None };

Rules RulesOf(std::string_view language) {
  if (language == "ru") return Rules::Russian;
  if (language == "ko" || language == "ja" || language == "zh-tw") return Rules::None;
  return Rules::English;
}

/// Russian writes a fraction with the form of 2 to 4.
constexpr int kRussianFraction = 1;

int RussianForm(uint64_t count) {
  const uint64_t last = count % 10;
  const uint64_t lastTwo = count % 100;
  if (last == 1 && lastTwo != 11) return 0;
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 1;
  return 2;
}

struct Shown {
  uint64_t whole = 0;
  bool isFraction = false;
};

constexpr uint64_t kLarge = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// Reads a sign, digits with thousands separators, decimals and the name of a magnitude, which stands for at least
/// a thousand. Nothing for any other text.
std::optional<Shown> Read(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  if (at == text.size() || !IsDigit(text[at])) return std::nullopt;
  Shown shown;
  for (; at < text.size() && (IsDigit(text[at]) || text[at] == ','); ++at) {
    if (text[at] == ',') continue;
    shown.whole = shown.whole * 10 + (text[at] - '0');
    // Only the last two digits choose a form, and whether there are more.
    if (shown.whole >= kLarge) shown.whole = kLarge + shown.whole % 100;
  }
  if (at < text.size() && text[at] == '.') {
    const size_t decimals = ++at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    if (at == decimals) return std::nullopt;
    shown.isFraction = true;
  }
  if (at == text.size()) return shown;
  for (size_t letter = at; letter < text.size(); ++letter) {
    if (!std::isalpha(static_cast<unsigned char>(text[letter]))) return std::nullopt;
  }
  // "1.5K" is fifteen hundred, no fraction.
  return Shown{.whole = 1000, .isFraction = false};
}

}  // namespace

int FormCount(std::string_view language) {
  switch (RulesOf(language)) {
    case Rules::Russian:
      return 3;
    case Rules::None:
      return 1;
    case Rules::English:
      break;
  }
  return 2;
}

int Form(std::string_view language, int64_t count) {
  const uint64_t size = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  switch (RulesOf(language)) {
    case Rules::Russian:
      return RussianForm(size);
    case Rules::None:
      return 0;
    case Rules::English:
      break;
  }
  return size == 1 ? 0 : 1;
}

int Form(std::string_view language, std::string_view shown) {
  const std::optional<Shown> number = Read(shown);
  if (!number) return FormCount(language) - 1;
  if (!number->isFraction) return Form(language, static_cast<int64_t>(number->whole));
  return RulesOf(language) == Rules::Russian ? kRussianFraction : FormCount(language) - 1;
}

}  // namespace velkaro::Plural

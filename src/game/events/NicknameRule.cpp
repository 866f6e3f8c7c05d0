#include "game/events/NicknameRule.h"

#include <clocale>
#include <cwctype>

#include "base/Text.h"

namespace velkaro::NicknameRule {
namespace {

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr int kFinals = 28;
/// ㄲ ㄳ ㄵ ㄶ ㄺ ㄻ ㄼ ㄽ ㄾ ㄿ ㅀ ㅄ, by their place among the finals of a composed syllable.
constexpr std::array kDoubleFinals{2, 3, 5, 6, 9, 10, 11, 12, 13, 14, 15, 18};

/// The C library's Unicode tables, read without touching the process's own locale.
locale_t UnicodeLocale() {
  static const locale_t locale = [] {
    locale_t found = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (!found) found = newlocale(LC_CTYPE_MASK, "C.utf8", nullptr);
    return found;
  }();
  return locale;
}

bool IsLetterOrDigit(char32_t code) {
  if (code < 0x80) return (code >= '0' && code <= '9') || ((code | 0x20) >= 'a' && (code | 0x20) <= 'z');
  const locale_t locale = UnicodeLocale();
  // Without the tables, only the composed Hangul syllables are known to be letters beyond ASCII.
  if (!locale) return code >= kFirstSyllable && code <= kLastSyllable;
  return iswalnum_l(static_cast<wint_t>(code), locale) != 0;
}

bool IsValidUtf8(std::string_view text) {
  // Decoding gives U+FFFD for a malformed byte, so a text that had none must come back the same.
  return Text::EncodeUtf8(Text::DecodeUtf8(text)) == text;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') {
      line += c;
      continue;
    }
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if ((next == '\n' || next == '\r') && next != c) ++i;
    if (!line.empty()) lines.push_back(std::exchange(line, {}));
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool HasSpecialChars(std::u32string_view name) {
  return std::ranges::any_of(name, [](char32_t code) { return !IsLetterOrDigit(code); });
}

std::optional<char32_t> FindDoubleFinal(std::u32string_view name) {
  for (const char32_t code : name) {
    if (code < kFirstSyllable || code > kLastSyllable) continue;
    if (std::ranges::count(kDoubleFinals, static_cast<int>((code - kFirstSyllable) % kFinals)) > 0) return code;
  }
  return std::nullopt;
}

int Utf16Length(std::u32string_view name) {
  int units = 0;
  for (const char32_t code : name) units += code >= 0x10000 ? 2 : 1;
  return units;
}

std::u32string ToLower(std::u32string_view text) {
  std::u32string lower;
  const locale_t locale = UnicodeLocale();
  for (const char32_t code : text) {
    if (code < 0x80) {
      lower += (code >= 'A' && code <= 'Z') ? code + 32 : code;
    } else {
      lower += locale ? static_cast<char32_t>(towlower_l(static_cast<wint_t>(code), locale)) : code;
    }
  }
  return lower;
}

std::optional<Refusal> Check(std::string_view typed, const std::vector<std::string>& badWords,
                             const std::vector<RankUser>& board) {
  if (!IsValidUtf8(typed)) return Refusal{"Common/Common_Name_Unreadable", ""};
  const std::u32string name32 = Text::DecodeUtf8(typed);

  // Length first: an endless paste is refused before any other rule has to walk through it.
  const int length = Utf16Length(name32);
  if (length > 4 * kMaxLength) return Refusal{"Common/Common_Name_Rule_4", ""};

  const std::u32string lower = ToLower(name32);
  for (const std::string& word : badWords) {
    const std::u32string bad = ToLower(Text::DecodeUtf8(word));
    if (!bad.empty() && lower.find(bad) != std::u32string::npos) return Refusal{"Common/Common_Name_Rule_1", ""};
  }
  if (HasSpecialChars(name32)) return Refusal{"Common/Common_Name_Rule_1", ""};
  if (const auto syllable = FindDoubleFinal(name32)) {
    return Refusal{"Common/Common_Name_Rule_2", Text::EncodeUtf8(std::u32string(1, *syllable))};
  }
  if (length < kMinLength) return Refusal{"Common/Common_Name_Rule_3", ""};
  if (length > kMaxLength) return Refusal{"Common/Common_Name_Rule_4", ""};
  if (std::ranges::any_of(board, [&](const RankUser& user) { return user.Nickname == typed; })) {
    return Refusal{"Common/Common_Name_Rule_5", ""};
  }
  return std::nullopt;
}

}  // namespace velkaro::NicknameRule

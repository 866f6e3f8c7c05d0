#include "base/Particle.h"

#include <array>
#include <optional>

#include "base/Text.h"

namespace velkaro::Particle {
namespace {

/// What ends the sound of the word before a particle.
enum class Ending { Vowel, Rieul, Consonant };

struct Pair {
  std::u32string_view written;
  std::u32string_view afterConsonant;
  std::u32string_view afterVowel;
  /// Only "(으)로" takes its vowel form after ㄹ.
  bool rieulAsVowel = false;
};

constexpr std::array<Pair, 10> kPairs = {{
    {U"이(가)", U"이", U"가"},
    {U"가(이)", U"이", U"가"},
    {U"을(를)", U"을", U"를"},
    {U"를(을)", U"을", U"를"},
    {U"은(는)", U"은", U"는"},
    {U"는(은)", U"은", U"는"},
    {U"과(와)", U"과", U"와"},
    {U"와(과)", U"과", U"와"},
    {U"(으)로", U"으로", U"로", true},
    {U"(이)", U"이", U""},
}};

constexpr char32_t kFirstSyllable = 0xAC00;
constexpr char32_t kLastSyllable = 0xD7A3;
constexpr char32_t kFinalsPerSyllable = 28;
constexpr char32_t kFinalRieul = 8;

Ending EndingOfFinal(char32_t final) {
  if (final == 0) return Ending::Vowel;
  return final == kFinalRieul ? Ending::Rieul : Ending::Consonant;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

/// The digits as Korean reads them: 영, 일, 이, 삼, 사, 오, 육, 칠, 팔, 구. A last 0 stands for 영, 십, 백, 천 or 만,
/// which all end in a consonant other than ㄹ.
constexpr std::array<Ending, 10> kDigits = {Ending::Consonant, Ending::Rieul, Ending::Vowel,     Ending::Consonant,
                                            Ending::Vowel,     Ending::Vowel, Ending::Consonant, Ending::Rieul,
                                            Ending::Rieul,     Ending::Vowel};

/// The letters' names as Korean reads them: 엘, 엠, 엔 and 알 end in a consonant, the others (에이, 비, 케이, 티...) in
/// a vowel.
Ending EndingOfLetter(char32_t letter) {
  switch (letter | 0x20) {
    case U'l':
    case U'r':
      return Ending::Rieul;
    case U'm':
    case U'n':
      return Ending::Consonant;
    default:
      return Ending::Vowel;
  }
}

bool IsClosing(char32_t c) { return std::u32string_view(U"\"')]}”’」』》〉").find(c) != std::u32string_view::npos; }

/// How the word that ends before `end` sounds at its end, if it can be read.
std::optional<Ending> EndingBefore(std::u32string_view text, size_t end) {
  while (end > 0) {
    if (IsClosing(text[end - 1])) {
      --end;
      continue;
    }
    const size_t tag = text[end - 1] == U'>' ? text.rfind(U'<', end - 1) : std::u32string_view::npos;
    if (tag == std::u32string_view::npos || !text.substr(tag).starts_with(U"</")) break;
    end = tag;
  }
  if (end == 0) return std::nullopt;
  const char32_t last = text[end - 1];
  if (last >= kFirstSyllable && last <= kLastSyllable) {
    return EndingOfFinal((last - kFirstSyllable) % kFinalsPerSyllable);
  }
  if (IsDigit(last)) return kDigits[last - U'0'];
  if (last == U'%') return end >= 2 && IsDigit(text[end - 2]) ? std::optional(Ending::Vowel) : std::nullopt;  // 퍼센트
  if (IsLetter(last)) {
    // Only a magnitude's name, right after its number, is read letter by letter; a word is left to the reader.
    size_t start = end - 1;
    while (start > 0 && IsLetter(text[start - 1])) --start;
    if (start > 0 && IsDigit(text[start - 1])) return EndingOfLetter(last);
  }
  return std::nullopt;
}

}  // namespace

std::string Choose(std::string_view language, std::string_view text) {
  if (language != "ko" || text.find('(') == std::string_view::npos) return std::string(text);
  const std::u32string decoded = Text::DecodeUtf8(text);
  std::u32string chosen;
  chosen.reserve(decoded.size());
  for (size_t at = 0; at < decoded.size();) {
    const Pair* found = nullptr;
    for (const Pair& pair : kPairs) {
      if (std::u32string_view(decoded).substr(at).starts_with(pair.written)) {
        found = &pair;
        break;
      }
    }
    if (!found) {
      chosen += decoded[at++];
      continue;
    }
    at += found->written.size();
    const std::optional<Ending> ending = EndingBefore(chosen, chosen.size());
    if (!ending) {
      chosen += found->written;
      continue;
    }
    const bool isVowel = *ending == Ending::Vowel || (*ending == Ending::Rieul && found->rieulAsVowel);
    chosen += isVowel ? found->afterVowel : found->afterConsonant;
  }
  return Text::EncodeUtf8(chosen);
}

}  // namespace velkaro::Particle

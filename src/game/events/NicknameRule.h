// The rules that a nickname must keep before it goes on the leaderboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/player/RankUser.h"

namespace velkaro::NicknameRule {

/// In UTF-16 code units, as the leaderboard has always counted them.
inline constexpr int kMinLength = 2;
inline constexpr int kMaxLength = 8;

/// Why a name was refused: the alert's term, and the text that goes in its "{word}".
struct Refusal {
  bool operator==(const Refusal&) const = default;

  std::string term;
  std::string word;
};

/// The lines of the forbidden-word list, at CR LF, LF CR, LF or CR. Empty lines are left out, since an empty word would
/// be found in every name.
std::vector<std::string> SplitLines(std::string_view text);
/// Whether any character is neither a letter nor a decimal digit, in any script.
bool HasSpecialChars(std::u32string_view name);
/// The first Hangul syllable whose final consonant is a double one (ㄲ, ㄳ, ㄵ and so on), if any. Only the block of
/// composed syllables, U+AC00 to U+D7A3, is looked at.
std::optional<char32_t> FindDoubleFinal(std::u32string_view name);
int Utf16Length(std::u32string_view name);
/// Lower-case in every script that has cases.
std::u32string ToLower(std::u32string_view text);

/// Checks the rules in their order; nothing when the name may be taken. `name` is what was typed, blanks and all.
std::optional<Refusal> Check(std::string_view name, const std::vector<std::string>& badWords,
                             const std::vector<RankUser>& board);

}  // namespace velkaro::NicknameRule

#pragma once

#include <string>
#include <string_view>

/// Korean particles that change with the sound before them. A text writes the two forms together, "이(가)", "을(를)",
/// "은(는)", "과(와)", "(으)로" or "(이)", and `Choose` keeps the one that fits the word it follows: the form with a
/// final consonant after a syllable that ends in one ("코인이", "에너지를"), and "로" after a vowel or ㄹ ("길로").
/// A number is read aloud, so its last digit chooses ("50을" for 오십, "7로" for 칠), and so does the name of the
/// magnitude it carries ("12.3K를" for 케이, "2M을" for 엠). Quotes, brackets and closing tags between the word and
/// the particle are passed over. After anything else that cannot be read, the two forms stay as they are.
namespace velkaro::Particle {

/// The text with each particle chosen, for a text in Korean; any other language's text as it stands.
std::string Choose(std::string_view language, std::string_view text);

}  // namespace velkaro::Particle

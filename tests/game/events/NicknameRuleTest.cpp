/*
 * Pins what Check answers for a nickname: nullopt when the name may be taken, or a Refusal with a
 * term key and, for a double final, the syllable at fault. Check takes the name, a list of
 * forbidden words and the rows of a leaderboard, so passing the two empty constants leaves the
 * name's own characters and length to decide. FindDoubleFinal and SplitLines are also called
 * directly, and the words that SplitLines yields are handed on to Check.
 */
#include "game/events/NicknameRule.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

using NicknameRule::Check;
using NicknameRule::Refusal;

const std::vector<std::string> kNoWords;
const std::vector<RankUser> kNoBoard;

struct NameCase {
  const char* what;
  std::string name;
  std::optional<Refusal> refusal;
};

TEST(NicknameRuleTest, TakesLettersAndDigitsOfEveryScriptAndRefusesTheRest) {
  // Lengths of two to eight UTF-16 units pass. Three blanks have a fitting length, so their
  // refusal under Rule_1 comes from the characters alone.
  const NameCase cases[] = {
      {"Latin", "Mossy", std::nullopt},
      {"digits", "Dig42", std::nullopt},
      {"Hangul without a double final", "모래성", std::nullopt},
      {"Hangul with a double final ㄲ", "밖에", Refusal{"Common/Common_Name_Rule_2", "밖"}},
      {"Hangul with ㅆ, a final that is no double one", "있다", std::nullopt},
      {"full-width Latin, above the syllables", "ＢＢＢ", std::nullopt},
      {"full-width digits", "Ｄｉｇ１", std::nullopt},
      {"kana and kanji", "さくら花", std::nullopt},
      {"Cyrillic", "Копатель", std::nullopt},
      {"emoji", "Dig😀", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"markup", "<color=#f00>x", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"a blank inside", "Dig Dug", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"an underscore", "Dig_Dug", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"a dot", "Dig.Dug", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"invalid UTF-8", "Dig\xff\xfe", Refusal{"Common/Common_Name_Unreadable", ""}},
      {"a cut-off sequence", "Dig\xe2\x82", Refusal{"Common/Common_Name_Unreadable", ""}},
      {"empty", "", Refusal{"Common/Common_Name_Rule_3", ""}},
      {"blanks only", "   ", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"one letter", "D", Refusal{"Common/Common_Name_Rule_3", ""}},
      {"two letters", "Do", std::nullopt},
      {"eight letters", "Diggerma", std::nullopt},
      {"nine letters", "Diggerman", Refusal{"Common/Common_Name_Rule_4", ""}},
      // Checked as typed, never trimmed.
      {"a leading blank", " Mossy", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"a trailing blank", "Mossy ", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"a trailing tab", "Mossy\t", Refusal{"Common/Common_Name_Rule_1", ""}},
      {"a pasted flood", std::string(100000, 'a'), Refusal{"Common/Common_Name_Rule_4", ""}},
      // Counted in UTF-16, so a letter beyond the basic plane is two.
      {"four letters beyond the basic plane", "𠀀𠀁𠀂𠀃", std::nullopt},
      {"five letters beyond the basic plane", "𠀀𠀁𠀂𠀃𠀄", Refusal{"Common/Common_Name_Rule_4", ""}},
  };
  for (const auto& [what, name, refusal] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(Check(name, kNoWords, kNoBoard), refusal);
  }
}

TEST(NicknameRuleTest, LooksForDoubleFinalsOnlyAmongTheComposedSyllables) {
  // (U+FF22 - U+AC00) mod 28 is 2, the place of ㄲ: a test without an upper bound took full-width B for one.
  EXPECT_EQ(NicknameRule::FindDoubleFinal(U"\uFF22"), std::nullopt);
  // U+D7A4 directly follows the last composed syllable, U+D7A3. Without the upper bound, U+D7FB
  // would count as place 3, since 11259 mod 28 is 3.
  EXPECT_EQ(NicknameRule::FindDoubleFinal(U"\uD7A4\uD7FB"), std::nullopt);
  // The three syllables lie at offsets 0, 1 and 2 from U+AC00: no final, a single ㄱ, then ㄲ. The
  // search passes the first two and returns the syllable itself, not its place.
  EXPECT_EQ(NicknameRule::FindDoubleFinal(U"가각갂"), U'갂');
  EXPECT_EQ(NicknameRule::FindDoubleFinal(U"힣"), std::nullopt);
}

TEST(NicknameRuleTest, ForbiddenWordsMatchInsideANameInAnyCaseAndNoEmptyLineMatchesAll) {
  // Runs of mixed line breaks must leave no empty entries, because an empty word is found inside
  // any name.
  const std::vector<std::string> words = NicknameRule::SplitLines("admin\r\n\r\nкопать\n\nSHIT\r\r\n");
  EXPECT_EQ(words, (std::vector<std::string>{"admin", "копать", "SHIT"}));
  // The word list holds both lower and upper case, so both sides need folding, and for Cyrillic as
  // well as Latin letters.
  for (const char* name : {"SuperAdmin", "КОПАТЬ1", "ashitb"}) {
    EXPECT_EQ(Check(name, words, kNoBoard), (Refusal{"Common/Common_Name_Rule_1", ""})) << name;
  }
  EXPECT_EQ(Check("Mossy", words, kNoBoard), std::nullopt);
  // Check has to skip an empty word by itself too, for lists that did not come from SplitLines.
  EXPECT_EQ(Check("Mossy", {""}, kNoBoard), std::nullopt);
}

TEST(NicknameRuleTest, SplitsAtEveryKindOfLineBreak) {
  EXPECT_EQ(NicknameRule::SplitLines("a\r\nb\n\rc\nd\re"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(NicknameRule::SplitLines("a\n\nb"), (std::vector<std::string>{"a", "b"}));
}

TEST(NicknameRuleTest, ANameOnTheBoardIsTakenToTheLetterAndCase) {
  // The second row is the player's own, and its name still counts as taken.
  const std::vector<RankUser> board{{.Nickname = "Mossy", .Score = 10}, {.Nickname = "Me", .IsMe = true}};
  EXPECT_EQ(Check("Mossy", kNoWords, board), (Refusal{"Common/Common_Name_Rule_5", ""}));
  EXPECT_EQ(Check("Me", kNoWords, board), (Refusal{"Common/Common_Name_Rule_5", ""}));
  EXPECT_EQ(Check("mossy", kNoWords, board), std::nullopt);
}

}  // namespace
}  // namespace velkaro

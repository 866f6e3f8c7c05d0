// The texts of every language, as the player reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "base/Plural.h"
#include "base/Text.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/RichText.h"
#include "platform/Folders.h"
#include "platform/Localization.h"

namespace velkaro {
namespace {

const std::filesystem::path kTexts = DefaultAssetsFolder() / "text";

using Terms = std::map<std::string, std::string, std::less<>>;

Terms Read(std::string_view code) { return Localization::ReadFile(kTexts / fmt::format("{}.txt", code)); }

/// Each "{...}" and "<...>" of a text, in order.
std::vector<std::string> Braced(std::string_view text) {
  std::vector<std::string> marks;
  // The search resumes one character after the opening, not after the close, so a mark inside
  // another is listed as well: "{0|<b>|x}" gives itself and then "<b>".
  for (size_t at = text.find_first_of("{<"); at != std::string_view::npos; at = text.find_first_of("{<", at + 1)) {
    const size_t end = text.find(text[at] == '{' ? '}' : '>', at);
    // An opening with no close after it ends the scan, and the marks found so far are returned.
    if (end == std::string_view::npos) break;
    marks.emplace_back(text.substr(at, end - at + 1));
  }
  return marks;
}

bool IsChoice(std::string_view mark) { return mark.starts_with('{') && Text::Contains(mark, "|"); }

/// What the code fills in or the drawing reads: "{0}", "{min}", "<color=#FFD23F>", "</color>". The forms of a noun,
/// "{0|Crystal|Crystals}", are each language's own.
std::vector<std::string> Marks(std::string_view text) {
  std::vector<std::string> marks = Braced(text);
  std::erase_if(marks, IsChoice);
  // Sorting lets a language put its marks in another order, while repeats still count: "{1} of
  // {0}" matches "{0}: {1}", but "{0} {0}" does not match "{0}".
  std::ranges::sort(marks);
  return marks;
}

TEST(TextsTest, EveryLanguageHasEveryTermOfEnglishAndNoOtherWithTheSamePlaceholdersAndTags) {
  const Terms english = Read("en");
  for (const std::string_view code : Localization::kLanguages) {
    if (code == "en") continue;
    const Terms terms = Read(code);
    for (const auto& [key, text] : english) {
      const auto found = terms.find(key);
      if (found == terms.end()) {
        // Records the failure without leaving the loop, so one run lists every term that a
        // language lacks.
        ADD_FAILURE() << code << " lacks " << key;
      } else {
        EXPECT_EQ(Marks(found->second), Marks(text)) << code << " " << key << ": " << found->second;
      }
    }
    for (const auto& [key, text] : terms)
      EXPECT_TRUE(english.contains(key)) << code << " has " << key << ", which English lacks";
  }
}

TEST(TextsTest, EveryChoiceOfANounGivesItsLanguageFormsForANumberThatTheTermFills) {
  for (const std::string_view code : Localization::kLanguages) {
    for (const auto& [key, text] : Read(code)) {
      EXPECT_FALSE(Text::Contains(text, "(s)")) << code << " " << key << ": " << text;
      for (const std::string& mark : Braced(text)) {
        if (!IsChoice(mark)) continue;
        // Without its braces "{0|Crystal|Crystals}" splits into "0", "Crystal" and "Crystals": the
        // number's name first, then two forms, hence the minus one below.
        const std::vector<std::string> parts = Text::Split(mark.substr(1, mark.size() - 2), '|');
        EXPECT_EQ(static_cast<int>(parts.size()) - 1, Plural::FormCount(code)) << code << " " << key << ": " << mark;
        // For that mark the same term must also hold a plain "{0}".
        EXPECT_TRUE(Text::Contains(text, "{" + parts[0] + "}")) << code << " " << key << ": " << mark;
      }
    }
  }
}

TEST(TextsTest, NoOtherLanguageLeavesAWordInEnglish) {
  const Terms english = Read("en");
  // Placeholders, tags and numbers are the same everywhere, and so are the price words, which the game shows as they
  // stand; any other word of two letters or more is not.
  const std::array<std::string_view, 2> ownWords{"FREE", "AD"};
  const auto hasWords = [&](std::string text) {
    // Compares the whole text, so "FREE" alone is excused but "FREE GIFT" is still searched for
    // words.
    if (std::ranges::find(ownWords, text) != ownWords.end()) return false;
    // Choices go along with placeholders and tags, so the nouns inside "{0|Crystal|Crystals}" do
    // not count as words.
    for (const std::string& mark : Braced(text)) text = Text::ReplaceAll(text, mark, "");
    // The bytes are taken as unsigned char because isalpha is undefined for negative values, which
    // the bytes of UTF-8 letters can be where char is signed.
    return std::ranges::adjacent_find(
               text, [](unsigned char a, unsigned char b) { return std::isalpha(a) && std::isalpha(b); }) != text.end();
  };
  for (const std::string_view code : Localization::kLanguages) {
    if (code == "en") continue;
    for (const auto& [key, text] : Read(code)) {
      const auto found = english.find(key);
      // A key that English lacks is passed over here; the first test reports it.
      if (found != english.end() && found->second == text)
        EXPECT_FALSE(hasWords(text)) << code << " " << key << ": " << text;
    }
  }
}

TEST(TextsTest, EveryCharacterOfEveryLanguageHasAGlyph) {
  for (const std::string_view code : Localization::kLanguages) {
    Font::Shared().SetLanguage(code);
    for (const auto& [key, text] : Read(code)) {
      std::u32string missing;
      // Tags are stripped since the player never sees their characters, and the rest is decoded so
      // that whole code points are looked up rather than bytes.
      for (const char32_t character : Text::DecodeUtf8(StripTags(text))) {
        if (character != '\n' && !Font::Shared().Has(character)) missing += character;
      }
      EXPECT_TRUE(missing.empty()) << code << " " << key << ": " << Text::EncodeUtf8(missing);
    }
  }
  // The font is shared by the whole process, so the language set in the loop would otherwise carry
  // over into later tests.
  Font::Shared().SetLanguage("en");
}

}  // namespace
}  // namespace velkaro

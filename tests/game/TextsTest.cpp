// The texts of every language, as the player reads them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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

/// What the code fills in or the drawing reads, in order: "{0}", "{min}", "<color=#FFD23F>", "</color>".
std::vector<std::string> Marks(std::string_view text) {
  std::vector<std::string> marks;
  for (size_t at = text.find_first_of("{<"); at != std::string_view::npos; at = text.find_first_of("{<", at + 1)) {
    const size_t end = text.find(text[at] == '{' ? '}' : '>', at);
    if (end == std::string_view::npos) break;
    marks.emplace_back(text.substr(at, end - at + 1));
  }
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
        ADD_FAILURE() << code << " lacks " << key;
      } else {
        EXPECT_EQ(Marks(found->second), Marks(text)) << code << " " << key << ": " << found->second;
      }
    }
    for (const auto& [key, text] : terms)
      EXPECT_TRUE(english.contains(key)) << code << " has " << key << ", which English lacks";
  }
}

TEST(TextsTest, EveryCharacterOfEveryLanguageHasAGlyph) {
  for (const std::string_view code : Localization::kLanguages) {
    Font::Shared().SetLanguage(code);
    for (const auto& [key, text] : Read(code)) {
      std::u32string missing;
      for (const char32_t character : Text::DecodeUtf8(StripTags(text))) {
        if (character != '\n' && !Font::Shared().Has(character)) missing += character;
      }
      EXPECT_TRUE(missing.empty()) << code << " " << key << ": " << Text::EncodeUtf8(missing);
    }
  }
  Font::Shared().SetLanguage("en");
}

}  // namespace
}  // namespace velkaro

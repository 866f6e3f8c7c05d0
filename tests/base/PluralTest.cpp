/*
 * Checks which plural form a shown number takes, language by language. The number is passed as the
 * text on screen, so separators, signs, decimals and magnitude letters take part in the choice.
 */
#include "base/Plural.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(Plural, EachLanguageChoosesByItsOwnRules) {
  const struct {
    const char* language;
    const char* shown;
    int form;
  } cases[] = {
      {"en", "1", 0},      {"en", "0", 1},     {"en", "21", 1},
      {"en", "1.0", 1},    {"en", "+1", 0},    {"ru", "1", 0},
      {"ru", "21", 0},     {"ru", "101", 0},   {"ru", "1,021", 0},
      {"ru", "11", 2},     {"ru", "2", 1},     {"ru", "4", 1},
      {"ru", "22", 1},     {"ru", "12", 2},    {"ru", "14", 2},
      {"ru", "5", 2},      {"ru", "0", 2},     {"ru", "111", 2},
      {"ru", "1.5", 1},    {"ru", "12.3K", 2}, {"ru", "4,294,967,301", 0},
      {"ru", "x5", 2},     {"ko", "1", 0},     {"ja", "5", 0},
      {"zh-tw", "2.5", 0}, {"fr", "1", 0},     {"fr", "3", 1},
  };
  // 4,294,967,301 is 2^32 + 5: cut to 32 bits it would read as 5 and give form 2 instead of 0.
  for (const auto& [language, shown, form] : cases) {
    EXPECT_EQ(Plural::Form(language, std::string_view(shown)), form) << language << " " << shown;
  }
  EXPECT_EQ(Plural::Form("ru", int64_t{-3}), 1);
  // Three forms for Russian, two for English and one for Japanese.
  EXPECT_EQ(Plural::FormCount("ru") + Plural::FormCount("en") + Plural::FormCount("ja"), 6);
}

}  // namespace
}  // namespace velkaro

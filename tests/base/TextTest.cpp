/*
 * Checks the text helpers for numbers, timers, replacement, UTF-8 and Base64, mostly as tables of
 * input and expected output. The cases sit at the edges: ties in rounding, the first full hour,
 * and malformed input.
 */
#include "base/Text.h"

#include <gtest/gtest.h>

namespace velkaro {
namespace {

TEST(Text, RoundsDecimalDigitsHalfAwayFromZero) {
  // 1.005 is stored slightly below its written value, yet must round to 1.01, so rounding goes by
  // the decimal digits. A result that rounds to zero loses its minus sign, and Padded counts
  // digits without the sign.
  const std::pair<std::string, const char*> cases[] = {
      {Text::Fixed(2.5, 0), "3"},         {Text::Fixed(-2.5, 0), "-3"},         {Text::Fixed(1.005, 2), "1.01"},
      {Text::Fixed(0.35f, 1), "0.4"},     {Text::Fixed(-0.004, 2), "0.00"},     {Text::Fixed(0.005, 2), "0.01"},
      {Text::Trimmed(999.96, 1), "1000"}, {Text::Trimmed(100.0, 0), "100"},     {Text::General(0.1f * 3), "0.3"},
      {Text::Grouped(999.5), "1,000"},    {Text::Grouped(-123456), "-123,456"}, {Text::Padded(-7, 2), "-07"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ClockShowsHoursOnceATimerReachesOne) {
  // 3599 still fits minutes and seconds, while 3600 adds the hours. Negative time shows as zero,
  // and the flag asks for hours even at 300 seconds.
  const std::pair<std::string, const char*> cases[] = {
      {Text::Clock(0), "00:00"},           {Text::Clock(3599), "59:59"}, {Text::Clock(3600), "01:00:00"},
      {Text::Clock(7182), "01:59:42"},     {Text::Clock(-5), "00:00"},   {Text::Clock(300, true), "00:05:00"},
      {Text::Clock(360'000), "100:00:00"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Text, ReadsOnlyWholeValidNumbers) {
  EXPECT_EQ(Text::ParseInt(" +12 "), 12);
  // 2147483648 is one more than an int can hold.
  for (const char* text : {"", "1.5", "12a", "2147483648", "+-1"}) EXPECT_FALSE(Text::ParseInt(text)) << text;
  EXPECT_FALSE(Text::ParseDouble("nan"));
}

TEST(Text, ReplacementIsNotSearchedAgain) { EXPECT_EQ(Text::ReplaceAll("{0} {0}", "{0}", "<{0}>"), "<{0}> <{0}>"); }

TEST(Text, Utf8) {
  EXPECT_EQ(Text::DecodeUtf8("aР한🙂"), U"aР한🙂");
  EXPECT_EQ(Text::EncodeUtf8(U"aР한🙂"), "aР한🙂");
  // C0 80 is an overlong form and E2 a sequence cut short: each bad byte becomes one U+FFFD, and
  // the valid z between them survives.
  EXPECT_EQ(Text::DecodeUtf8("\xC0\x80z\xE2"), U"\uFFFD\uFFFDz\uFFFD");
}

TEST(Text, Base64) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD", "//79"}}) {
    EXPECT_EQ(Text::ToBase64(bytes), text);
    EXPECT_EQ(Text::FromBase64(text), bytes);
  }
  for (const char* text : {"Zg=", "Z===", "Z g="}) EXPECT_FALSE(Text::FromBase64(text)) << text;
}

}  // namespace
}  // namespace velkaro

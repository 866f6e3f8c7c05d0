/*
 * Checks the conversions from numbers, ratios, items, colour codes and money to what the game
 * shows or looks up. Each case calls a function directly, without the game fixture. WritesAlike is
 * held against ToAlphabet, whose texts it must predict.
 */
#include <gtest/gtest.h>

#include "base/Random.h"
#include "game/model/rules/HvUtility.h"
#include "game/model/rules/Rules.h"

namespace velkaro {
namespace {

TEST(ConversionsTest, NumbersAreShortenedFromTenThousand) {
  const struct {
    double coefficient;
    int magnitude;
    const char* text;
  } cases[] = {{0, 0, "0"},         {7.5, 0, "8"},         {999.5, 0, "1,000"},    {1.2345, 1, "1,235"},
               {9.999, 1, "9,999"}, {10, 1, "10K"},        {12.3456, 1, "12.35K"}, {999.96, 1, "1000K"},
               {1.5, 2, "1.5M"},    {123.45, 4, "123.5T"}, {1, 5, "1a"},           {1, 30, "1z"},
               {1, 31, "1aa"},      {1, 57, "1ba"},        {1, 706, "1zz"},        {1, 707, "1aaa"},
               {500, -1, "500Kᵗʰ"}, {-5, 1, "-5,000"},     {-5, 2, "-5000K"}};
  // The value is the coefficient times 1000 to the magnitude, shown in about four digits. Rounding
  // doesn't change the unit, so 999.96 thousand becomes "1000K". Letters run like spreadsheet
  // columns: 5 is a, 30 is z, 31 is aa and 57 is ba.
  for (const auto& c : cases) EXPECT_EQ(ToAlphabet(BigNumber(c.coefficient, c.magnitude)), c.text);
}

TEST(ConversionsTest, NumbersAreWrittenAlikeOnlyWhenTheirTextsAreTheSame) {
  const struct {
    BigNumber a, b;
    bool alike;
  } cases[] = {
      {BigNumber(3.4812, 2), BigNumber(3.4809, 2), true},
      {BigNumber(12.3449, 1), BigNumber(12.3412, 1), true},
      {BigNumber(999.96, 1), BigNumber(999.97, 1), true},
      {BigNumber(1234), BigNumber(1234.4), true},
      {BigNumber(1234.4), BigNumber(1234.6), false},
      {BigNumber(9999), BigNumber(10000), false},
      {BigNumber(9.9999, 2), BigNumber(10.0001, 2), false},
      {BigNumber(3.4812, 2), BigNumber(3.4812, 3), false},
      {BigNumber(1.5, 2), BigNumber(1.5, 2), true},
      {BigNumber(-2, 0), BigNumber(-2, 0), false},
      // Written to fifteen digits first, this rounds up to "1,235", though the double lies a hair below the half.
      {BigNumber(1234.4999999999998), BigNumber(1234.2), false},
  };
  for (const auto& c : cases) {
    // A false answer is allowed for equal texts, as with the two -2 values; a true one for
    // different texts is not.
    EXPECT_EQ(WritesAlike(c.a, c.b), c.alike) << ToAlphabet(c.a) << " " << ToAlphabet(c.b);
  }

  // Hit points falling by small steps, as a row's do, at every size.
  Rng rng(5);
  int alike = 0;
  for (int i = 0; i < 20000; ++i) {
    const BigNumber a(1 + rng.NextDouble() * 999, rng.Range(0, 5));
    const BigNumber b = a * (1 - rng.NextDouble() * 0.002);
    if (!WritesAlike(a, b)) continue;
    ++alike;
    ASSERT_EQ(ToAlphabet(a), ToAlphabet(b));
  }
  // Without enough pairs judged alike, the loop would skip nearly everything and prove little.
  EXPECT_GT(alike, 2000);
}

TEST(ConversionsTest, PercentagesShowADecimalOnlyWhenThereIsOne) {
  for (const auto& [ratio, text] : std::map<float, std::string>{
           {0.5f, "50%"}, {0.3f, "30%"}, {0.125f, "12.5%"}, {0.035f, "3.5%"}, {0.0025f, "0.3%"}}) {
    EXPECT_EQ(ToPercent(ratio), text);
  }
}

TEST(ConversionsTest, ItemsFindTheirGearOrDiggerByName) {
  EXPECT_EQ(GetGearType(E_ItemType::Chip_Ball), E_GearType::Ball);
  EXPECT_EQ(GetGearType(E_ItemType::Gear_Worker), E_GearType::Worker);
  EXPECT_EQ(GetGearType(static_cast<E_ItemType>(7001)), E_GearType::Hive);
  // The gear lookup answers None when nothing matches, whereas the digger lookup throws.
  EXPECT_EQ(GetGearType(E_ItemType::Gear_End), E_GearType::None);
  EXPECT_EQ(GetDiggerType(E_ItemType::Digger_Event_Up_A), E_DiggerType::Event_Up_A);
  EXPECT_THROW(GetDiggerType(E_ItemType::Digger_Start), std::out_of_range);
}

TEST(ConversionsTest, ColoursAndMoney) {
  using namespace Halvorn::HvUtility;
  EXPECT_EQ(Const::ParseColor("#FF5D60"), Color::Hex(0xff5d60));
  // Each of four digits is doubled, 1F30 becoming 11 ff 33 00, with the last as alpha.
  EXPECT_EQ(Const::ParseColor("#1F30"), Color::Hex(0x11ff33, 0));
  EXPECT_EQ(Const::ParseColor("oops!"), kBlack);

  const std::map<std::int64_t, std::string> money = {{99999, "99999"},
                                                     {123456, "123.4k"},
                                                     {1234567, "1,234.5k"},
                                                     {123'000'000, "123m"},
                                                     {1'234'567'800'000'000'000, "1234,567.8t"}};
  // Decimals are cut, not rounded: 123,456 gives 123.4k. At most one comma is written, before the
  // last three whole digits.
  for (const auto& [value, text] : money) EXPECT_EQ(CalculateMoneyToString(value), text);
  // The floating-point overload already shortens 99,999, which the integer one writes in full.
  EXPECT_EQ(CalculateMoneyToString(99999.0), "99.9k");
}

}  // namespace
}  // namespace velkaro

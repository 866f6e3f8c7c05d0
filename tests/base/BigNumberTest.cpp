/*
 * Checks BigNumber as a coefficient times a power of one thousand, from whole numbers to values
 * far outside the range of a double. The cases build numbers from plain values or from a
 * coefficient and a magnitude, then compare what the accessors, operators and text conversion give
 * back. Equality is exact where digits may not be lost, and elsewhere leaves room for the last
 * digits.
 */
#include "base/BigNumber.h"

#include <gtest/gtest.h>

#include <climits>

namespace velkaro {
namespace {

TEST(BigNumber, WholeNumbersStayExact) {
  for (int64_t n : {int64_t{1001}, int64_t{999'999}, int64_t{1'000'003}, int64_t{123'456'789'012'345}}) {
    const BigNumber number(n);
    EXPECT_EQ(BigNumber(number.Coefficient(), number.Magnitude()).ToInt64(), n);
    // The largest input times 7 is about 8.6e14, still below 2^53, so no step of the chain has a
    // reason to round.
    EXPECT_EQ(((number * 7 + 5 - 5) / 7).ToInt64(), n);
  }
  // Up to 2^53 a double holds every integer, so this is the top of the range in which whole
  // numbers can stay exact.
  EXPECT_EQ((BigNumber(int64_t{1} << 53) - 1).ToInt64(), (int64_t{1} << 53) - 1);
}

TEST(BigNumber, SplitsIntoCoefficientAndMagnitude) {
  struct Case {
    BigNumber number;
    double coefficient;
    int magnitude;
  };
  // The magnitude counts factors of one thousand: 2500 at 706 becomes 2.5 at 707, and -0.5 becomes
  // -500 at -1. Zero is the one value whose coefficient is below 1 in size.
  for (const Case& c : {Case{BigNumber(), 0, 0},
                        {BigNumber(1000), 1, 1},
                        {BigNumber(-0.5), -500, -1},
                        {BigNumber(999'999'999'999'999), 999.999999999999, 4},
                        {BigNumber(2500, 706), 2.5, 707},
                        {BigNumber(1, 20), 1, 20},
                        {BigNumber(1, 30), 1, 30},
                        {BigNumber(1, 60), 1, 60}}) {
    EXPECT_DOUBLE_EQ(c.number.Coefficient(), c.coefficient);
    EXPECT_EQ(c.number.Magnitude(), c.magnitude);
  }
}

TEST(BigNumber, TheCoefficientIsTheDoubleNearestToItsDecimalDigits) {
  // Exactly up to a thousand to the seventh, and past it within the last digit, which no display shows, but never
  // below 1.
  struct Case {
    BigNumber number;
    double coefficient;
    bool isExact;
  };
  for (const Case& c : {Case{BigNumber(1001), 1.001, true},
                        {BigNumber(1'234'567), 1.234567, true},
                        {BigNumber(999'999), 999.999, true},
                        {BigNumber(-0.0025), -2.5, true},
                        {BigNumber(7.77e20), 777, true},
                        {BigNumber(1.001, 12), 1.001, false},
                        {BigNumber(3.3, 19), 3.3, false},
                        {BigNumber(4.56, -30), 4.56, false},
                        {BigNumber(1.25, 400), 1.25, false},
                        {BigNumber(1, 707), 1, true}}) {
    // EXPECT_EQ demands the very same double, while EXPECT_DOUBLE_EQ accepts a distance of up to
    // four units in the last place.
    if (c.isExact) {
      EXPECT_EQ(c.number.Coefficient(), c.coefficient) << c.number.ToString();
    } else {
      EXPECT_DOUBLE_EQ(c.number.Coefficient(), c.coefficient) << c.number.ToString();
    }
  }
}

TEST(BigNumber, WorksPastTheRangeOfADouble) {
  // The product is 6e400, past the largest double of about 1.8e308. It is held as 60 times
  // 1000^133, hence the magnitude below.
  const BigNumber huge = BigNumber(3e200) * 2e200;
  EXPECT_EQ(huge.Magnitude(), 133);
  EXPECT_NEAR(((huge + huge) / huge).ToDouble(), 2, 1e-12);
  EXPECT_TRUE(huge + 1 == huge);
  // The reciprocal is about 1.7e-401, which a plain double would round to zero.
  EXPECT_TRUE(-huge < -1 && 0 < huge && 1 / huge > 0 && 1 / huge < 1e-300);
  EXPECT_EQ(huge.ToInt(), INT_MAX);
  EXPECT_TRUE((huge - huge).IsZero());
  EXPECT_THROW(huge / 0, std::domain_error);
}

TEST(BigNumber, SurvivesBeingText) {
  for (BigNumber number : {BigNumber(), BigNumber(-2.7), BigNumber(9'007'199'254'740'991), BigNumber(1e59),
                           BigNumber(1e60), BigNumber(1e-60), BigNumber(1.0 / 3, 500), BigNumber(7.1, -500)}) {
    EXPECT_TRUE(BigNumber::Parse(number.ToString()) == number) << number.ToString();
  }
  // Malformed text, non-finite names and an exponent as large as INT_MAX must all yield no number.
  for (const char* text : {"", "nan", "inf", "1e", "e5", "1e2147483647", "12x"}) EXPECT_FALSE(BigNumber::Parse(text));
}

}  // namespace
}  // namespace velkaro
